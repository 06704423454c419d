#pragma once
// The program icon: a 32 x 32, 16-colour alarm clock with a transparency mask, kept as
// a picture drawn in characters and turned into the bytes of a Windows icon file.

#include <cstdint>
#include <vector>

namespace app {

// The icon file's bytes, made once.
const std::vector<std::uint8_t>& ProgramIconFile();

}  // namespace app
