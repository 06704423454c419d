// Writes the fuzzer's seed corpus into the directory given: one small valid bitmap for
// every header, depth and row order the loader accepts. It decodes nothing.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/bitmap_writer.h"

namespace {

// 5 x 3: an odd width, so that every depth pads its rows.
bitmap_writer::Bitmap Seed(int bitsPerPixel, bool coreHeader, bool topDown) {
  return bitmap_writer::Sample(bitsPerPixel, 5, topDown ? -3 : 3, coreHeader);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  for (const int bits : {1, 4, 8, 24, 32}) {
    for (const bool core : {false, true}) {
      for (const bool topDown : {false, true}) {
        if (core && (topDown || bits == 32)) {
          continue;  // the core header has unsigned heights and no 32-bit depth
        }
        const auto bytes = bitmap_writer::Write(Seed(bits, core, topDown));
        const std::string name = std::string(core ? "core" : "info") + "_" + std::to_string(bits) +
                                 (topDown ? "_top_down" : "") + ".bmp";
        std::ofstream(directory / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
      }
    }
  }
  return 0;
}
