#pragma once
// A port space for tests: records every access in order and stands in for port 0x61
// as a plain byte register (reads return the last value written, or the start value).
// Other ports read as 0xFF. It emulates no timer and makes no sound.
//
//   PortRecorder ports(0x30);               // port 0x61 starts at 0x30
//   sound::ScopedPortSpace use(ports);      // OutPort/InPort now reach it
//   SpeakerOff();
//   EXPECT_EQ(ports.accesses, (std::vector<PortAccess>{PortAccess::Read(0x61, 0x30),
//                                                      PortAccess::Write(0x61, 0x30)}));

#include <cstdint>
#include <ostream>
#include <vector>

#include "sound/ports.h"

struct PortAccess {
  enum Kind { kRead, kWrite };
  Kind kind;
  std::uint16_t port;
  std::uint8_t value;  // the byte read or written

  static PortAccess Read(std::uint16_t port, std::uint8_t value) { return {kRead, port, value}; }
  static PortAccess Write(std::uint16_t port, std::uint8_t value) { return {kWrite, port, value}; }
  bool operator==(const PortAccess&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const PortAccess& access) {
  return out << (access.kind == PortAccess::kRead ? "read 0x" : "write 0x") << std::hex
             << access.port << " 0x" << int(access.value) << std::dec;
}

class PortRecorder : public sound::PortSpace {
 public:
  explicit PortRecorder(std::uint8_t port61 = 0x00) : port61(port61) {}

  void Write(std::uint16_t port, std::uint8_t value) override {
    accesses.push_back(PortAccess::Write(port, value));
    if (port == sound::kSpeakerPort) {
      port61 = value;
    }
  }

  std::uint8_t Read(std::uint16_t port) override {
    const std::uint8_t value = port == sound::kSpeakerPort ? port61 : 0xFF;
    accesses.push_back(PortAccess::Read(port, value));
    return value;
  }

  // The accesses of one kind only, e.g. the writes.
  std::vector<PortAccess> Only(PortAccess::Kind kind) const {
    std::vector<PortAccess> picked;
    for (const PortAccess& access : accesses) {
      if (access.kind == kind) {
        picked.push_back(access);
      }
    }
    return picked;
  }

  std::vector<PortAccess> accesses;
  std::uint8_t port61;  // the register behind port 0x61
};
