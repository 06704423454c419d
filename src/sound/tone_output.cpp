#include "tone_output.h"

#include <cstdio>

namespace sound {

std::unique_ptr<ToneOutput> ChooseToneOutput() {
  std::fputs("velsora: the alarm tone is silent: no tone output is built in yet\n", stderr);
  return nullptr;
}

}  // namespace sound
