#pragma once
// Colours, fonts and pictures. A TPicture holds one decoded bitmap; copies share its
// pixels, so assigning a picture moves no pixel data. Loading runs the header checks
// of the bitmap format before any decoding and changes the picture only on success.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace vcl {

// 0xRRGGBB, or one of the system colours below.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBtnFace = 0xFF000001;     // the system's button-face colour
inline constexpr TColor clWindowText = 0xFF000002;  // the system's window-text colour

struct TFont {
  std::string Name = "System";
  int Height = -13;  // negative: character height in pixels without internal leading
  bool Bold = false;
  TColor Color = clWindowText;
};

// Width and height from a bitmap file's headers.
struct BitmapHeader {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// The load checks on a whole file's bytes: "BM", a 14-byte file header, then an
// information header of length 40 (32-bit sizes) or 12 (16-bit sizes), with every
// read inside the data. None when the checks fail. Height is reported as stored
// (negative for top-down rows).
std::optional<BitmapHeader> CheckBitmapHeader(std::span<const std::uint8_t> bytes);

class BitmapData;  // decoded pixels, defined inside the layer

class TPicture {
 public:
  TPicture() = default;
  // A picture of pixels decoded elsewhere in the layer (the program icon).
  explicit TPicture(std::shared_ptr<const BitmapData> data) : data_(std::move(data)) {}
  // Copies share the pixels but never the owner's OnChange: a copied picture must not
  // notify the component the original belongs to. Assigning is Assign.
  TPicture(const TPicture& source) : data_(source.data_) {}
  TPicture& operator=(const TPicture& source) {
    if (&source != this) {
      Assign(source);
    }
    return *this;
  }

  // Raises EFOpenError ("Cannot open file <name>") or EInvalidGraphic.
  void LoadFromFile(const std::string& fileName);
  // The same checks and decoding on bytes already in memory; an empty span gives an
  // empty picture.
  void LoadFromBytes(std::span<const std::uint8_t> bytes);
  // This picture becomes a copy of `source`, sharing its pixels.
  void Assign(const TPicture& source);

  int Width() const;
  int Height() const;
  bool Empty() const { return Width() == 0 || Height() == 0; }
  // True when both show the same shared pixels.
  bool SharesPixelsWith(const TPicture& other) const { return data_ == other.data_; }

  // Called after every change of the picture (load or assign).
  std::function<void()> OnChange;

  const BitmapData* Data() const { return data_.get(); }

 private:
  void Changed();
  std::shared_ptr<const BitmapData> data_;
};

}  // namespace vcl
