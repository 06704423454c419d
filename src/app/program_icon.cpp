/*
 * Turns two pictures typed as rows of characters into arrays of ARGB pixels while compiling, and
 * hands out views of them. ToArgb walks a picture row by row and asks Argb for the value of each
 * character. The results are constants at namespace scope, so the two public functions only pair a
 * side length with a span and share no changeable state. To alter the icon, edit the characters; a
 * wrong letter or row width is a compile error.
 */
#include "app/program_icon.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace app {
namespace {

// '.' transparent, K black, W white, R red, Y yellow: a white dial with black hour
// marks, a black and a red hand, yellow bells on top.
constexpr std::array<std::string_view, 32> kPicture32 = {
    "................................", "................................",
    "......KKKK............KKKK......", "....KKYYYKK...KKKK...KKYYYKK....",
    "...KKYYYYYK...KKKK...KYYYYYKK...", "...KYYYYYYK...KKKK...KYYYYYYK...",
    "..KYYYYYYYKKKKKKKKKKKKYYYYYYYK..", "..KYYYYYYKKKWWWWWWWWKKKYYYYYYK..",
    "..KYYYYYKKWWWWWWKWWWWWKKYYYYYK..", "..KKYYYKKWWKWWWWKWWWKWWKKYYYKK..",
    "...KKKKKWWWWWWWWWWWWWWWWKKKKK...", ".....KKWWWWWWWWWWWWWWWRWWKK.....",
    ".....KWWWWWWWWWWWWWWWRRWWWK.....", "....KKWKWWWWWWWWWWWWRRRWKWKK....",
    "....KWWWWWWKKWWWWWWRRRWWWWWK....", "....KWWWWWWWKKWWWWRRRWWWWWWK....",
    "...KKWWWWWWWWKKWWRRRWWWWWWWKK...", "...KKWWWWWWWWWKKRRRWWWWWWWWKK...",
    "...KKWKKWWWWWWWKKRWWWWWWKKWKK...", "...KKWWWWWWWWWWWRWWWWWWWWWWKK...",
    "....KWWWWWWWWWWWWWWWWWWWWWWK....", "....KWWWWWWWWWWWWWWWWWWWWWWK....",
    "....KKWKWWWWWWWWWWWWWWWWKWKK....", ".....KWWWWWWWWWWWWWWWWWWWWK.....",
    ".....KKWWWWWWWWWWWWWWWWWWKK.....", "......KKWWWWWWWWWWWWWWWWKK......",
    ".......KKWWKWWWWKWWWKWWKK.......", "........KKWWWWWWKWWWWWKK........",
    ".......K.KKKWWWWWWWWKKK.K.......", "......K....KKKKKKKKKK....K......",
    ".....K........KKKK........K.....", "....K......................K....",
};

// The same clock drawn anew for 48 pixels, filling its square as the small one does.
constexpr std::array<std::string_view, 48> kPicture48 = {
    "................................................",
    "................................................",
    "................................................",
    "........KKKK........................KKKK........",
    "......KKKKKKKK......KKKKKKKK......KKKKKKKK......",
    ".....KKKYYYYYKKK....KKKKKKKK....KKKYYYYYKKK.....",
    "....KKYYYYYYYYKK....KKKKKKKK....KKYYYYYYYYKK....",
    "....KKYYYYYYYYYKK...KKKKKKKK...KKYYYYYYYYYKK....",
    "....KYYYYYYYYYYYK...KKKKKKKK...KYYYYYYYYYYYK....",
    "...KKYYYYYYYYYYYKKKKKKKKKKKKKK.KYYYYYYYYYYYKK...",
    "...KKYYYYYYYYYYKKKKKKKKKKKKKKKKKYYYYYYYYYYYKK...",
    "....KYYYYYYYYKKKKKWWWWWWWWWWWKKKKKYYYYYYYYYK....",
    "....KKYYYYYYKKKKWWWWWWWKWWWWWWWKKKKYYYYYYYKK....",
    "....KKYYYYYKKKWWWWWWWWKKKWWWWWWWWKKKYYYYYYKK....",
    ".....KKYYYKKKWWWKKWWWWKKKWWWWKKWWWKKKYYYYKK.....",
    "......KKKKKKWWWWKKWWWWWKWWWWWKKWRWWKKKYKKK......",
    ".......KKKKWWWWWWWWWWWWWWWWWWWWRRWWWKKKKK.......",
    "........KKWWWWWWWWWWWWWWWWWWWWRRRWWWWKK.........",
    ".......KKKWWWWWWWWWWWWWWWWWWWRRRWWWWWKKK........",
    "......KKKWWKKWWKKWWWWWWWWWWWRRRWWWKKWWKKK.......",
    "......KKKWWKKWWKKKWWWWWWWWWWRRWWWWKKWWKKK.......",
    "......KKWWWWWWWWKKKWWWWWWWWRRRWWWWWWWWWKK.......",
    ".....KKKWWWWWWWWWKKKWWWWWWRRRWWWWWWWWWWKKK......",
    ".....KKKWWWWWWWWWWKKKWWWWRRRWWWWWWWWWWWKKK......",
    ".....KKWWWWWWWWWWWWKKKWWWRRWWWWWWWWWWWWWKK......",
    ".....KKWWWWWWWWWWWWWKKKWRRWWWWWWWWWWWWWWKK......",
    ".....KKWKKKKKWWWWWWWWKKRRRWWWWWWWWKKKKKWKK......",
    ".....KKWKKKKKWWWWWWWWWRRRWWWWWWWWWKKKKKWKK......",
    ".....KKWWWWWWWWWWWWWWWWRWWWWWWWWWWWWWWWWKK......",
    ".....KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK......",
    ".....KKKWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKKK......",
    ".....KKKWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKKK......",
    "......KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK.......",
    "......KKKWWKKWWWWWWWWWWWWWWWWWWWWWKKWWKKK.......",
    "......KKKWWKKWWWWWWWWWWWWWWWWWWWWWKKWWKKK.......",
    ".......KKKWWWWWWWWWWWWWWWWWWWWWWWWWWWKKK........",
    "........KKWWWWWWWWWWWWWWWWWWWWWWWWWWWKK.........",
    "........KKKWWWWWWWWWWWWWWWWWWWWWWWWWKKK.........",
    ".........KKKWWWWKKWWWWWKWWWWWKKWWWWKKK..........",
    "..........KKKWWWKKWWWWKKKWWWWKKWWWKKK...........",
    "...........KKKWWWWWWWWKKKWWWWWWWWKKK............",
    "...........KKKKKWWWWWWWKWWWWWWWKKKKKK...........",
    "..........KKKKKKKKWWWWWWWWWWWKKKKK.KKK..........",
    ".........KKK...KKKKKKKKKKKKKKKKK....KKK.........",
    "........KK.......KKKKKKKKKKKKK........KK........",
    "......KKK.............KKK..............KKK......",
    ".....KKK................................KKK.....",
    ".....KK..................................KK.....",
};

// Full alpha in the top byte. The colours below use only the lower three bytes, so OR joins the
// two without a clash: red gives 0xFF000000 | 0xFF0000 = 0xFFFF0000.
constexpr std::uint32_t kOpaque = 0xFF000000;

// A character that is no colour of the picture stops the compilation.
constexpr std::uint32_t Argb(char pixel) {
  switch (pixel) {
    case '.':
      return 0;
    case 'K':
      return kOpaque;
    case 'W':
      return kOpaque | 0xFFFFFF;
    case 'R':
      return kOpaque | 0xFF0000;
    case 'Y':
      return kOpaque | 0xFFFF00;
    default:
      throw "not a colour of the icon";
  }
}

// N is deduced from the number of rows and also serves as the required width, so a picture has to
// be square.
template <std::size_t N>
constexpr std::array<std::uint32_t, N * N> ToArgb(const std::array<std::string_view, N>& picture) {
  std::array<std::uint32_t, N * N> pixels{};
  for (std::size_t y = 0; y < N; ++y) {
    // Catches a missing row as well as a mistyped one: an array given too few rows fills up with
    // empty views, whose size 0 is not N. Without this test the extra characters of a long row
    // would be dropped unnoticed.
    if (picture[y].size() != N) {
      // A throw cannot be part of a constant expression, so reaching it while kPixels32 or
      // kPixels48 is computed is an error of compilation and not an exception at run time.
      throw "a row of the wrong width";
    }
    for (std::size_t x = 0; x < N; ++x) {
      // Rows are stored one after another with no padding. In the small picture the first K of row
      // 2 stands in column 6, so it lands at 2 * 32 + 6 = 70 as 0xFF000000.
      pixels[y * N + x] = Argb(picture[y][x]);
    }
  }
  return pixels;
}

// Being constexpr forces the conversion to happen during compilation. These arrays, of 1024 and
// 2304 pixels, are what the returned spans point into, so they need static storage; as locals of
// the functions below they would leave the spans dangling.
constexpr auto kPixels32 = ToArgb(kPicture32);
constexpr auto kPixels48 = ToArgb(kPicture48);

}  // namespace

// The caller gets a view and owns nothing; it stays valid for the whole run. The size is the row
// count, which ToArgb has checked against each row's width.
IconPixels ProgramIcon() {
  return {static_cast<int>(kPicture32.size()), kPixels32};
}

// Size and pixels have to come from the same picture: a size of 48 with the small array would make
// a reader run past its 1024 pixels.
IconPixels LargeProgramIcon() {
  return {static_cast<int>(kPicture48.size()), kPixels48};
}

}  // namespace app
