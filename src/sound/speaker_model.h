#pragma once
// The PC's speaker hardware as the speaker routines see it: counter 2 of the 8254 on
// ports 0x42/0x43 and the system control port 0x61. It works out whether the speaker
// sounds and at which pitch, and tells a listener when that changes. It produces no
// sound itself.

#include <cstdint>
#include <functional>

#include "sound/pit_counter.h"
#include "sound/ports.h"

namespace sound {

// The 8254's input clock.
inline constexpr double kTimerClockHz = 1193182.0;

// What can be heard: the divisor of counter 2 while the speaker sounds, 0 when silent.
struct Tone {
  std::uint32_t divisor = 0;

  bool Sounding() const { return divisor != 0; }
  double Hz() const { return Sounding() ? kTimerClockHz / divisor : 0.0; }
  bool operator==(const Tone&) const = default;
};

class SpeakerModel : public PortSpace {
 public:
  explicit SpeakerModel(std::uint8_t port61 = 0x00) : port61_(port61) {}

  void Write(std::uint16_t port, std::uint8_t value) override;
  std::uint8_t Read(std::uint16_t port) override;

  Tone Audible() const;

  // Called after a port write that changed the audible tone, with the new tone.
  std::function<void(Tone)> OnToneChange;

 private:
  PitCounter counter2_;
  std::uint8_t port61_;  // bit 0: GATE2, bit 1: SPKR data enable, bits 2..7 as written
  Tone reported_;
};

}  // namespace sound
