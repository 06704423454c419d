#pragma once
// One counter of an 8254 programmable interval timer, as far as programming it goes:
// the control word (access mode, counter mode, BCD), count loading through the
// low/high-byte flip-flop, and latching and reading the count. It does not count
// clock pulses: the counting element holds the count it was loaded with, and no
// output waveform is computed here.

#include <cstdint>

namespace sound {

class PitCounter {
 public:
  // A control word selecting this counter: a counter latch command or a new mode.
  void WriteControl(std::uint8_t word);
  void WriteCount(std::uint8_t byte);
  std::uint8_t ReadCount();

  // 0..5; the mode patterns 110 and 111 are modes 2 and 3.
  int Mode() const { return mode_; }
  // A whole count has been written since the last control word.
  bool CountLoaded() const { return loaded_; }
  // The number of input clock pulses the loaded count stands for: 0 counts as
  // 65536, or 10000 in BCD.
  std::uint32_t Divisor() const;

 private:
  enum class Access : std::uint8_t { Latch = 0, LowByte = 1, HighByte = 2, LowThenHigh = 3 };

  void LoadCount(std::uint16_t count);

  int mode_ = 0;                         // M2..M0
  Access access_ = Access::LowThenHigh;  // RW1..RW0
  bool bcd_ = false;                     // BCD
  bool programmed_ = false;              // a control word was written since power-up
  std::uint16_t cr_ = 0;                 // CR: CRm and CRl
  std::uint16_t ce_ = 0;                 // CE
  std::uint16_t ol_ = 0;                 // OL: OLm and OLl
  bool latched_ = false;                 // OL holds a latched count not yet read
  bool writeMsbNext_ = false;            // write flip-flop of the LSB-then-MSB access
  bool readMsbNext_ = false;             // read flip-flop of the LSB-then-MSB access
  bool loaded_ = false;
};

}  // namespace sound
