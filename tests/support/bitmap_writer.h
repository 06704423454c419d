#pragma once
// Writes the bytes of small, valid, uncompressed bitmap files of every kind the loader
// accepts, and changes them into malformed ones, for tests and the fuzzer's seed corpus.
// It checks nothing and never decodes.

#include <cstdint>
#include <functional>
#include <vector>

namespace bitmap_writer {

struct Bitmap {
  int width = 1;
  int height = 1;           // negative: rows stored top row first (information header only)
  int bitsPerPixel = 24;    // 1, 4, 8, 24 or 32
  bool coreHeader = false;  // the 12-byte header with 16-bit sizes
  // 0xRRGGBB, for 1, 4 and 8 bits per pixel. The core header has no colour count, so
  // its table is padded with black to 2^bits entries.
  std::vector<std::uint32_t> palette;
  // Of the pixel at column x, row y counted from the top: a palette index for 1, 4 and
  // 8 bits per pixel, else 0xRRGGBB.
  std::function<std::uint32_t(int x, int y)> pixel = [](int, int) { return 0u; };
};

namespace detail {

inline void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

inline void PutRow(std::vector<std::uint8_t>& out, const Bitmap& b, int y) {
  const std::size_t start = out.size();
  if (b.bitsPerPixel >= 24) {
    for (int x = 0; x < b.width; ++x) {
      Put(out, b.pixel(x, y), b.bitsPerPixel / 8);  // little-endian: blue, green, red
    }
  } else {
    const int perByte = 8 / b.bitsPerPixel;
    for (int x = 0; x < b.width; x += perByte) {
      std::uint32_t packed = 0;
      for (int i = 0; i < perByte; ++i) {
        const std::uint32_t index = x + i < b.width ? b.pixel(x + i, y) : 0;
        packed = packed << b.bitsPerPixel | index;  // leftmost pixel in the high bits
      }
      out.push_back(static_cast<std::uint8_t>(packed));
    }
  }
  while ((out.size() - start) % 4 != 0) {
    out.push_back(0);  // rows are padded to whole 32-bit words
  }
}

}  // namespace detail

inline std::vector<std::uint8_t> Write(const Bitmap& b) {
  using detail::Put;
  const std::uint32_t headerLength = b.coreHeader ? 12 : 40;
  const std::uint32_t paletteEntry = b.coreHeader ? 3 : 4;
  std::vector<std::uint32_t> palette = b.palette;
  if (b.coreHeader && b.bitsPerPixel <= 8) {
    palette.resize(std::size_t{1} << b.bitsPerPixel);
  }
  const auto pixelOffset =
      static_cast<std::uint32_t>(14 + headerLength + paletteEntry * palette.size());
  std::vector<std::uint8_t> out = {'B', 'M'};
  Put(out, 0, 4);  // file size, filled in at the end
  Put(out, 0, 4);  // reserved
  Put(out, pixelOffset, 4);
  Put(out, headerLength, 4);
  Put(out, static_cast<std::uint32_t>(b.width), b.coreHeader ? 2 : 4);
  Put(out, static_cast<std::uint32_t>(b.height), b.coreHeader ? 2 : 4);
  Put(out, 1, 2);  // planes
  Put(out, static_cast<std::uint32_t>(b.bitsPerPixel), 2);
  if (!b.coreHeader) {
    Put(out, 0, 4);                                             // no compression
    Put(out, 0, 4);                                             // image size, may be 0
    Put(out, 3780, 4);                                          // pixels per metre, x
    Put(out, 3780, 4);                                          // pixels per metre, y
    Put(out, static_cast<std::uint32_t>(b.palette.size()), 4);  // colours used
    Put(out, 0, 4);                                             // all important
  }
  for (const std::uint32_t colour : palette) {
    Put(out, colour, 3);  // blue, green, red
    if (!b.coreHeader) {
      out.push_back(0);
    }
  }
  const int rows = b.height < 0 ? -b.height : b.height;
  for (int stored = 0; stored < rows; ++stored) {
    detail::PutRow(out, b, b.height < 0 ? stored : rows - 1 - stored);
  }
  const auto size = static_cast<std::uint32_t>(out.size());
  for (int i = 0; i < 4; ++i) {
    out[2 + i] = static_cast<std::uint8_t>(size >> (8 * i));
  }
  return out;
}

// A small bitmap whose neighbouring pixels all differ. Indexed depths get a colour table
// of 2 entries for 1 bit, else 6.
inline Bitmap Sample(int bitsPerPixel, int width, int height, bool coreHeader = false) {
  Bitmap b;
  b.width = width;
  b.height = height;
  b.bitsPerPixel = bitsPerPixel;
  b.coreHeader = coreHeader;
  if (bitsPerPixel == 1) {
    b.palette = {0x000000, 0x00FF00};
    b.pixel = [](int x, int y) { return static_cast<std::uint32_t>((x + y) % 2); };
  } else if (bitsPerPixel <= 8) {
    b.palette = {0xFF0000, 0x00FF00, 0x0000FF, 0x004040, 0xFFFFFF, 0x123456};
    b.pixel = [](int x, int y) { return static_cast<std::uint32_t>((x + 3 * y) % 6); };
  } else {
    b.pixel = [](int x, int y) {
      return static_cast<std::uint32_t>((x * 0x55 % 256) << 16 | (y * 0x78 % 256) << 8 |
                                        ((x + y) * 0x28 % 256));
    };
  }
  return b;
}

// `bytes` with the little-endian field of `size` bytes at `offset` set to `value`.
inline std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> bytes, std::size_t offset,
                                         std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) {
    bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  }
  return bytes;
}

// The first `length` bytes.
inline std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t length) {
  bytes.resize(length);
  return bytes;
}

}  // namespace bitmap_writer
