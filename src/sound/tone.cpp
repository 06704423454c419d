/*
 * Forwards tone forecasts to whichever port space is in force at the call.
 */
#include "sound/tone.h"

#include "sound/ports.h"
#include "sound/speaker_hardware.h"

namespace sound {

namespace {
SpeakerHardware* HardwareInForce() {
  // Null for any other port space; both callers then do nothing.
  return dynamic_cast<SpeakerHardware*>(&Ports());
}
}  // namespace

void ExpectTone(std::int64_t milliseconds) {
  if (SpeakerHardware* hardware = HardwareInForce()) {
    hardware->Expect(std::chrono::milliseconds(milliseconds));
  }
}

void ForgetTone() {
  if (SpeakerHardware* hardware = HardwareInForce()) {
    hardware->Forget();
  }
}

}  // namespace sound
