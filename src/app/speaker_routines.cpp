// The speaker routines of the main unit: the 300 Hz alarm tone switched through port
// 0x61 and timer channel 2. They keep no state; the ports alone know whether the tone
// sounds.
#include "app/Unit1.h"
#include "sound/ports.h"

namespace {

constexpr std::uint8_t kSpeakerBits = 0x03;  // channel 2 gate and speaker data enable
constexpr std::uint8_t kKeepMask = 0xFC;
constexpr std::uint8_t kControlWord = 0xB6;  // counter 2, low then high byte, mode 3, binary
constexpr std::uint16_t kDivisor = 0x0F89;   // 1,193,182 Hz / 3977 = 300.02 Hz

void SpeakerOn() {
  const auto b = static_cast<std::uint8_t>(InPort(sound::kSpeakerPort));
  // Program the channel only when the speaker was fully off.
  if ((b & kSpeakerBits) == 0) {
    OutPort(sound::kSpeakerPort, b | kSpeakerBits);
    OutPort(sound::kTimerControlPort, kControlWord);
  }
  OutPort(sound::kCounter2Port, kDivisor & 0xFF);
  OutPort(sound::kCounter2Port, kDivisor >> 8);
}

}  // namespace

void OutPort(std::uint16_t Port, std::uint8_t Value) {
  sound::Ports().Write(Port, Value);
}

std::uint16_t InPort(std::uint16_t Port) {
  return sound::Ports().Read(Port);
}

void SpeakerBeat() {
  if (MainForm->BlinkPhase() != 0) {
    SpeakerOff();
  } else {
    SpeakerOn();
  }
}

void SpeakerOff() {
  const std::uint8_t b = static_cast<std::uint8_t>(InPort(sound::kSpeakerPort)) & kKeepMask;
  OutPort(sound::kSpeakerPort, b);
}
