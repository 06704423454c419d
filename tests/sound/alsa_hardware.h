#pragma once
// The emulated speaker hardware playing on ALSA's default device, for the tests that
// point that device somewhere of their own (a file, a private sound server).

#include <memory>

#include "sound/alsa_tone_output.h"
#include "sound/speaker_hardware.h"

inline std::unique_ptr<sound::SpeakerHardware> AlsaSpeakerHardware() {
  return std::make_unique<sound::SpeakerHardware>(
      [] { return std::make_unique<sound::AlsaToneOutput>(); });
}
