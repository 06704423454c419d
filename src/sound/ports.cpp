// The port space in force, and the scoped replacement tests use.
#include "sound/ports.h"

#include "sound/speaker_hardware.h"

namespace sound {
namespace {

PortSpace* replacement = nullptr;

}  // namespace

PortSpace& Ports() {
  return replacement != nullptr ? *replacement : EmulatedHardware();
}

ScopedPortSpace::ScopedPortSpace(PortSpace& replacementSpace) : saved_(replacement) {
  replacement = &replacementSpace;
}

ScopedPortSpace::~ScopedPortSpace() {
  replacement = saved_;
}

}  // namespace sound
