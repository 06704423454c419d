#include "vcl/internal/bitmap_header.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "vcl/graphics.h"

namespace vcl {
namespace {

constexpr std::uint64_t kFileHeaderLength = 14;
constexpr std::uint32_t kInfoHeaderLength = 40;
constexpr std::uint32_t kCoreHeaderLength = 12;
constexpr std::uint32_t kUncompressed = 0;  // BI_RGB
constexpr std::uint32_t kBitFields = 3;     // BI_BITFIELDS: three colour masks follow

// The little-endian unsigned value of `size` bytes at `offset`; none past the end.
std::optional<std::uint32_t> LittleEndian(std::span<const std::uint8_t> bytes, std::uint64_t offset,
                                          std::uint64_t size) {
  if (offset > bytes.size() || size > bytes.size() - offset) {
    return std::nullopt;
  }
  std::uint32_t value = 0;
  for (std::uint64_t i = size; i-- > 0;) {
    value = value << 8 | bytes[offset + i];
  }
  return value;
}

// What the headers say about where the pixels are and how many bytes they take.
struct PixelLayout {
  std::uint64_t width = 0;
  std::uint64_t rows = 0;
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t compression = kUncompressed;
  std::uint64_t tableEnd = 0;    // end of the colour masks and colour table
  std::uint64_t dataOffset = 0;  // as the file header claims
};

std::uint64_t ColourTableEntries(std::uint32_t bitsPerPixel, std::uint32_t coloursUsed) {
  if (bitsPerPixel > 8) {
    return 0;
  }
  return coloursUsed != 0 ? coloursUsed : std::uint64_t{1} << bitsPerPixel;
}

// Only called on bytes that passed CheckBitmapHeader, so every header field is present.
PixelLayout LayoutOf(std::span<const std::uint8_t> bytes) {
  const BitmapHeader header = *CheckBitmapHeader(bytes);
  const bool core = *LittleEndian(bytes, 14, 4) == kCoreHeaderLength;
  PixelLayout layout;
  layout.width = header.width < 0 ? 0 : static_cast<std::uint64_t>(header.width);
  layout.rows = static_cast<std::uint64_t>(std::abs(std::int64_t{header.height}));
  layout.bitsPerPixel = *LittleEndian(bytes, core ? 24 : 28, 2);
  layout.compression = core ? kUncompressed : *LittleEndian(bytes, 30, 4);
  // The core header has no colour count: its table is always full, of 3-byte entries.
  const std::uint64_t entries =
      ColourTableEntries(layout.bitsPerPixel, core ? 0 : *LittleEndian(bytes, 46, 4));
  const std::uint64_t masks = layout.compression == kBitFields ? 12 : 0;
  layout.tableEnd = kFileHeaderLength + (core ? kCoreHeaderLength : kInfoHeaderLength) + masks +
                    entries * (core ? 3 : 4);
  layout.dataOffset = *LittleEndian(bytes, 10, 4);
  return layout;
}

bool DepthAndCompressionAccepted(const PixelLayout& layout) {
  const std::uint32_t bits = layout.bitsPerPixel;
  if (layout.compression == kBitFields) {
    return bits == 16 || bits == 32;
  }
  return layout.compression == kUncompressed &&
         (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

}  // namespace

std::optional<BitmapHeader> CheckBitmapHeader(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') {
    return std::nullopt;
  }
  const auto headerLength = LittleEndian(bytes, kFileHeaderLength, 4);
  if (headerLength == kInfoHeaderLength && bytes.size() >= kFileHeaderLength + kInfoHeaderLength) {
    return BitmapHeader{static_cast<std::int32_t>(*LittleEndian(bytes, 18, 4)),
                        static_cast<std::int32_t>(*LittleEndian(bytes, 22, 4))};
  }
  if (headerLength == kCoreHeaderLength && bytes.size() >= kFileHeaderLength + kCoreHeaderLength) {
    return BitmapHeader{static_cast<std::int32_t>(*LittleEndian(bytes, 18, 2)),
                        static_cast<std::int32_t>(*LittleEndian(bytes, 20, 2))};
  }
  return std::nullopt;
}

bool HoldsAllPixels(std::span<const std::uint8_t> bytes) {
  const PixelLayout layout = LayoutOf(bytes);
  if (!DepthAndCompressionAccepted(layout)) {
    return false;
  }
  // The decoder starts at the claimed offset only when it lies past the colour table.
  const std::uint64_t start = std::max(layout.dataOffset, layout.tableEnd);
  // Rows are padded to whole 32-bit words; dividing keeps rows x row length from overflowing.
  const std::uint64_t rowBytes = (layout.width * layout.bitsPerPixel + 31) / 32 * 4;
  return start <= bytes.size() &&
         (rowBytes == 0 || layout.rows <= (bytes.size() - start) / rowBytes);
}

}  // namespace vcl
