// The speaker routines of the main unit: the 300 Hz alarm tone switched through port
// 0x61 and timer channel 2. They keep no state; the ports alone know whether the tone
// sounds.
#include "app/Unit1.h"
#include "sound/ports.h"

namespace {

constexpr std::uint16_t SpeakerPort = 0x61;       // bit 0: channel 2 gate, bit 1: data enable
constexpr std::uint16_t TimerControlPort = 0x43;  // mode/command register
constexpr std::uint16_t Channel2Port = 0x42;      // channel 2 count register
constexpr std::uint8_t SpeakerBits = 0x03;
constexpr std::uint8_t KeepMask = 0xFC;
constexpr std::uint8_t ControlWord = 0xB6;  // counter 2, low then high byte, mode 3, binary
constexpr std::uint16_t Divisor = 0x0F89;   // 1,193,182 Hz / 3977 = 300.02 Hz

void SpeakerOn() {
  std::uint8_t b = static_cast<std::uint8_t>(InPort(SpeakerPort));
  // Program the channel only when the speaker was fully off.
  if ((b & SpeakerBits) == 0) {
    OutPort(SpeakerPort, b | SpeakerBits);
    OutPort(TimerControlPort, ControlWord);
  }
  OutPort(Channel2Port, Divisor & 0xFF);
  OutPort(Channel2Port, Divisor >> 8);
}

}  // namespace

void OutPort(std::uint16_t Port, std::uint8_t Value) {
  sound::Ports().Write(Port, Value);
}

std::uint16_t InPort(std::uint16_t Port) {
  return sound::Ports().Read(Port);
}

void SpeakerBeat() {
  if (MainForm->pnDisplay->Tag != 0) {
    SpeakerOff();
  } else {
    SpeakerOn();
  }
}

void SpeakerOff() {
  std::uint8_t b = static_cast<std::uint8_t>(InPort(SpeakerPort)) & KeepMask;
  OutPort(SpeakerPort, b);
}
