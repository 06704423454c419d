/*
 * Tries the PC speaker first; the ALSA fallback is unconditional, so the result is never null.
 */
#include "sound/tone_output.h"

#include "sound/alsa_tone_output.h"
#include "sound/pc_speaker_output.h"

namespace sound {

std::unique_ptr<ToneOutput> ChooseToneOutput() {
  if (std::unique_ptr<ToneOutput> speaker = OpenPcSpeaker()) {
    return speaker;
  }
  return std::make_unique<AlsaToneOutput>();
}

}  // namespace sound
