#pragma once
// The I/O port space the speaker routines reach. Linux gives a desktop program no
// ports, so the default space is the emulated speaker hardware; a test can put a
// recorder in its place.

#include <cstdint>

namespace sound {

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
