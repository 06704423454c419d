#pragma once
// The I/O port space the speaker routines reach, and the names of its ports. Linux
// gives a desktop program no ports, so the default space is the emulated speaker
// hardware; a test can put a recorder in its place.

#include <cstdint>

namespace sound {

// System control port B: bit 0 gates timer channel 2, bit 1 connects its output to the
// speaker; bits 2..7 belong to other devices.
inline constexpr std::uint16_t kSpeakerPort = 0x61;
// Counter 2 of the 8254: its count register, low byte then high byte.
inline constexpr std::uint16_t kCounter2Port = 0x42;
// The 8254's mode/command register.
inline constexpr std::uint16_t kTimerControlPort = 0x43;

class PortSpace {
 public:
  virtual ~PortSpace() = default;
  virtual void Write(std::uint16_t port, std::uint8_t value) = 0;
  virtual std::uint8_t Read(std::uint16_t port) = 0;
};

// The space in force: the emulated hardware unless replaced.
PortSpace& Ports();

// Replaces the space for its lifetime (tests), then puts the earlier one back.
class ScopedPortSpace {
 public:
  explicit ScopedPortSpace(PortSpace& replacement);
  ~ScopedPortSpace();
  ScopedPortSpace(const ScopedPortSpace&) = delete;
  ScopedPortSpace& operator=(const ScopedPortSpace&) = delete;

 private:
  PortSpace* saved_;
};

}  // namespace sound
