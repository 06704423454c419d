#pragma once
// The emulated speaker hardware playing on ALSA's default device, for the tests that
// point that device somewhere of their own (a file, a private sound server).

#include <alsa/asoundlib.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "sound/alsa_tone_output.h"
#include "sound/speaker_hardware.h"

inline std::unique_ptr<sound::SpeakerHardware> AlsaSpeakerHardware() {
  return std::make_unique<sound::SpeakerHardware>(
      [] { return std::make_unique<sound::AlsaToneOutput>(); });
}

// ALSA reads its configuration once, so the tests point its default device at the pulse
// plugin (a configuration file in `dir`) before its first use; the plugin finds each
// test's server through PULSE_SERVER.
inline void PointAlsaAtPulsePlugin(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "asound.conf")
      << "pcm.!default { type pulse }\nctl.!default { type pulse }\n";
  setenv("ALSA_CONFIG_PATH", (dir / "asound.conf").c_str(), 1);
  snd_config_update_free_global();
}
