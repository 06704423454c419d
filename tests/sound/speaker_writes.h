#pragma once
// The port writes of the speaker routines in the alarm's rhythm, as data, for the sound
// tests that play them on the port space and the outputs without the window: the tone
// switched on from silence, its count written again while it sounds, and the tone
// switched off, each from a port 0x61 whose other bits are clear.
// tests/app/speaker_routines_test.cpp checks that the routines write exactly these.

#include <cstdint>
#include <span>

#include "sound/ports.h"

struct PortWrite {
  std::uint16_t port;
  std::uint8_t value;
  bool operator==(const PortWrite&) const = default;
};

inline constexpr PortWrite kToneOnWrites[] = {
    {sound::kSpeakerPort, 0x03},       // gate and speaker data on
    {sound::kTimerControlPort, 0xB6},  // counter 2, low then high byte, mode 3, binary
    {sound::kCounter2Port, 0x89},      // 3977 = 0x0F89: 300.02 Hz
    {sound::kCounter2Port, 0x0F},
};
inline constexpr PortWrite kToneAgainWrites[] = {
    {sound::kCounter2Port, 0x89},
    {sound::kCounter2Port, 0x0F},
};
inline constexpr PortWrite kToneOffWrites[] = {
    {sound::kSpeakerPort, 0x00},
};

inline void Play(sound::PortSpace& ports, std::span<const PortWrite> writes) {
  for (const PortWrite& write : writes) {
    ports.Write(write.port, write.value);
  }
}
