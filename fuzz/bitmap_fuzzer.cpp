// libFuzzer target: any bytes through the same checks and decoding a skin file gets after
// it has been read, then the scaling the stretched digits use. A refusal is the expected
// answer to most inputs; a crash, a sanitizer report or a leak is a fault.
#include <cstddef>
#include <cstdint>
#include <span>

#include "vcl/graphics.h"
#include "vcl/internal/bitmap_data.h"
#include "vcl/system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vcl::TPicture picture;
  try {
    picture.LoadFromBytes(std::span<const std::uint8_t>(data, size));
  } catch (const vcl::EInvalidGraphic&) {
    return 0;
  }
  if (picture.Data() != nullptr) {
    // The hundredths digits' size, so that rows and columns are both dropped and repeated.
    vcl::StretchNearest(picture.Data()->Image(), 19, 35);
  }
  return 0;
}
