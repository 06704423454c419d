// The port space in force, and the scoped replacement tests use.
#include "ports.h"

#include "speaker_hardware.h"

namespace sound {

namespace {
PortSpace* replacement = nullptr;
}  // namespace

PortSpace& Ports() {
  return replacement ? *replacement : EmulatedHardware();
}

ScopedPortSpace::ScopedPortSpace(PortSpace& replacement_space) : saved_(replacement) {
  replacement = &replacement_space;
}

ScopedPortSpace::~ScopedPortSpace() {
  replacement = saved_;
}

}  // namespace sound
