#include "tone_output.h"

#include <cstdio>
#include <string>

#include "alsa_tone_output.h"
#include "pc_speaker_output.h"

namespace sound {

std::unique_ptr<ToneOutput> ChooseToneOutput() {
  if (std::unique_ptr<ToneOutput> speaker = OpenPcSpeaker())
    return speaker;
  std::string error;
  if (std::unique_ptr<ToneOutput> alsa = AlsaToneOutput::Open(error))
    return alsa;
  std::fprintf(stderr, "velsora: the alarm tone is silent: no writable PC-speaker device, and %s\n",
               error.c_str());
  return nullptr;
}

}  // namespace sound
