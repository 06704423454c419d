#include "sound/pit_counter.h"

namespace sound {
namespace {

constexpr std::uint8_t AccessBits(std::uint8_t word) {
  return (word >> 4) & 0x03;
}

// The mode field M2..M0; the datasheet leaves M2 "don't care" for modes 2 and 3.
constexpr int ModeOf(std::uint8_t word) {
  int mode = (word >> 1) & 0x07;
  return mode >= 6 ? mode - 4 : mode;
}

std::uint32_t FromBcd(std::uint16_t count) {
  std::uint32_t value = 0;
  for (int shift = 12; shift >= 0; shift -= 4) {
    value = value * 10 + ((count >> shift) & 0x0F);
  }
  return value;
}

}  // namespace

void PitCounter::WriteControl(std::uint8_t word) {
  const Access access = static_cast<Access>(AccessBits(word));
  if (access == Access::Latch) {
    // Mode and access stay as they were; a second latch before the first is read is
    // ignored.
    if (!latched_ && programmed_) {
      ol_ = ce_;
      latched_ = true;
    }
    return;
  }
  access_ = access;
  mode_ = ModeOf(word);
  bcd_ = (word & 0x01) != 0;
  programmed_ = true;
  loaded_ = false;
  latched_ = false;
  writeMsbNext_ = false;
  readMsbNext_ = false;
}

void PitCounter::WriteCount(std::uint8_t byte) {
  // Before the first control word the counter's state is undefined; ignore counts.
  if (!programmed_) {
    return;
  }
  switch (access_) {
    case Access::LowByte:
      LoadCount(byte);
      break;
    case Access::HighByte:
      LoadCount(static_cast<std::uint16_t>(byte << 8));
      break;
    case Access::LowThenHigh:
      if (!writeMsbNext_) {
        cr_ = static_cast<std::uint16_t>((cr_ & 0xFF00) | byte);
      } else {
        LoadCount(static_cast<std::uint16_t>((byte << 8) | (cr_ & 0x00FF)));
      }
      writeMsbNext_ = !writeMsbNext_;
      break;
    case Access::Latch:
      break;
  }
}

// In modes 2 and 3 a new count takes effect at the end of the running period; this
// model has no periods, so it takes effect at once.
void PitCounter::LoadCount(std::uint16_t count) {
  cr_ = count;
  ce_ = count;
  loaded_ = true;
}

// Reads OL while a latched count waits, else CE; the latch is released once all
// bytes of the access mode have been read.
std::uint8_t PitCounter::ReadCount() {
  const std::uint16_t value = latched_ ? ol_ : ce_;
  bool msb = access_ == Access::HighByte;
  if (access_ == Access::LowThenHigh) {
    msb = readMsbNext_;
    readMsbNext_ = !readMsbNext_;
  }
  if (!readMsbNext_) {
    latched_ = false;
  }
  return static_cast<std::uint8_t>(msb ? value >> 8 : value);
}

std::uint32_t PitCounter::Divisor() const {
  const std::uint32_t value = bcd_ ? FromBcd(ce_) : ce_;
  if (value == 0) {
    return bcd_ ? 10000 : 65536;
  }
  return value;
}

}  // namespace sound
