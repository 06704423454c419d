#include "sound/speaker_model.h"

namespace sound {
namespace {

constexpr std::uint8_t kGate2 = 0x01;
constexpr std::uint8_t kSpeakerDataEnable = 0x02;
constexpr int kSquareWaveMode = 3;

// Bits 7..6 of a control word: 0..2 select a counter, 3 is the read-back command,
// which changes no counter's mode or count.
constexpr bool SelectsCounter2(std::uint8_t word) {
  return (word >> 6) == 2;
}

}  // namespace

void SpeakerModel::Write(std::uint16_t port, std::uint8_t value) {
  switch (port) {
    case kTimerControlPort:
      if (SelectsCounter2(value)) {
        counter2_.WriteControl(value);
      }
      break;
    case kCounter2Port:
      counter2_.WriteCount(value);
      break;
    case kSpeakerPort:
      port61_ = value;
      break;
    default:
      return;
  }
  const Tone now = Audible();
  if (now == reported_) {
    return;
  }
  reported_ = now;
  if (OnToneChange) {
    OnToneChange(now);
  }
}

// Bit 5 of port 0x61 (OUT2 on real machines) is not reflected: this model does not
// run the counter in time, so a read returns what was last written.
std::uint8_t SpeakerModel::Read(std::uint16_t port) {
  switch (port) {
    case kCounter2Port:
      return counter2_.ReadCount();
    case kSpeakerPort:
      return port61_;
    default:
      return 0xFF;  // nothing drives the bus
  }
}

// Mode 3, square wave: with GATE high, OUT is high for the first half of the count
// and low for the second (for an odd count N, (N+1)/2 high and (N-1)/2 low):
//
//   OUT  ‾‾‾‾‾|_____|‾‾‾‾‾|_____|    one period = N input clocks
//
// GATE low holds OUT high, and a new control word sets OUT high until a count is
// loaded; in both cases the speaker cone stays still.
Tone SpeakerModel::Audible() const {
  const bool gated = (port61_ & kGate2) != 0;
  const bool enabled = (port61_ & kSpeakerDataEnable) != 0;
  const bool square = counter2_.Mode() == kSquareWaveMode && counter2_.CountLoaded();
  return Tone{gated && enabled && square ? counter2_.Divisor() : 0};
}

}  // namespace sound
