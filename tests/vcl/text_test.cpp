/*
 * Pins down the text helpers at their edges: an integer reader that answers 0 where a text is no
 * number, a printf-like Format, and ShortString, which holds at most 255 bytes. Format returns a
 * ShortString, so its output is cut at the same capacity. ShortString's Copy counts from 1 and
 * clamps its arguments, and its ordering goes by unsigned bytes, with a prefix below the longer
 * text.
 */
#include "vcl/text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/row_name.h"

namespace {

using vcl::ShortString;

struct IntegerCase {
  const char* name;
  const char* text;
  std::int32_t expected;
};

class IntegerOrZeroTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerOrZeroTest, ReadsWholeNumbersOnly) {
  EXPECT_EQ(vcl::IntegerOrZero(GetParam().text), GetParam().expected);
}

// Leading blanks and a sign are accepted, but a tab in front, a trailing blank or a letter makes
// the whole text 0, not the number read so far: "1a" gives 0, not 1. Values outside 32 bits also
// give 0 and neither wrap nor clamp, while leading zeros do not count as overflow. The smallest
// value is written as -2147483647 - 1 because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerOrZeroTest,
    testing::Values(IntegerCase{"LeadingZero", "07", 7}, IntegerCase{"LeadingBlank", " 7", 7},
                    IntegerCase{"TrailingBlank", "7 ", 0}, IntegerCase{"Empty", "", 0},
                    IntegerCase{"Blanks", "  ", 0}, IntegerCase{"Separator", ":", 0},
                    IntegerCase{"Point", ".", 0}, IntegerCase{"LetterFirst", "a1", 0},
                    IntegerCase{"LetterAfter", "1a", 0}, IntegerCase{"Plus", "+5", 5},
                    IntegerCase{"Minus", "-5", -5}, IntegerCase{"SignAlone", "-", 0},
                    IntegerCase{"SignThenBlank", "- 5", 0}, IntegerCase{"Tab", "\t7", 0},
                    IntegerCase{"Largest", "2147483647", 2147483647},
                    IntegerCase{"Smallest", "-2147483648", -2147483647 - 1},
                    IntegerCase{"JustTooLarge", "2147483648", 0},
                    IntegerCase{"JustTooSmall", "-2147483649", 0},
                    IntegerCase{"FarTooLarge", "99999999999", 0},
                    IntegerCase{"ManyZeros", "000000000000000000009", 9}),
    RowName());

TEST(IntegerOrZero, StopsAtTheViewsEndNotAtATerminator) {
  // The digit strip reads one-character substrings of a longer text.
  const std::string_view text = "12:34";
  // The buffer goes on with ":34" behind this view; a reader running on to the terminator would
  // meet ':' and answer 0.
  EXPECT_EQ(vcl::IntegerOrZero(text.substr(1, 1)), 2);
  EXPECT_EQ(vcl::IntegerOrZero(text.substr(2, 1)), 0);
}

TEST(Format, TwoDigitsAtLeastNeverCut) {
  // The precision .2 pads with zeros to two digits but sets no upper limit, so 100 keeps all
  // three.
  EXPECT_EQ(vcl::Format("%2.2d", 5), "05");
  EXPECT_EQ(vcl::Format("%2.2d", 42), "42");
  EXPECT_EQ(vcl::Format("%2.2d", 100), "100");
  EXPECT_EQ(vcl::Format("%1d", 0), "0");
  EXPECT_EQ(vcl::Format("%1d", 123), "123");
  EXPECT_EQ(vcl::Format("%2.2d:%2.2d:%2.2d.%2.2d", 1, 2, 3, 4), "01:02:03.04");
}

TEST(Format, CutsAtTheCapacity) {
  const std::string longText(300, 'x');
  // 300 letters and the '!' make 301 characters. The first 255 stay, the '!' is lost, and the
  // terminator sits at index 255, just behind the text.
  const ShortString formatted = vcl::Format("%s!", longText.c_str());
  EXPECT_EQ(formatted.Length(), ShortString::kCapacity);
  EXPECT_EQ(formatted.View(), std::string(255, 'x'));
  EXPECT_EQ(formatted.c_str()[255], '\0');
}

TEST(ShortString, LongerTextsAreCut) {
  // One character over the capacity, the shortest text that gets cut.
  const ShortString cut(std::string(256, 'y'));
  EXPECT_EQ(cut.Length(), 255);
  EXPECT_EQ(cut.View(), std::string(255, 'y'));
  EXPECT_TRUE(ShortString().Empty());
  EXPECT_TRUE(ShortString(std::string_view()).Empty());  // a view without data
  EXPECT_STREQ(ShortString().c_str(), "");
}

TEST(ShortString, CopyHasPascalSemantics) {
  const ShortString text = "12:34";
  EXPECT_EQ(text.Copy(1, 1), "1");
  EXPECT_EQ(text.Copy(4, 2), "34");
  EXPECT_EQ(text.Copy(4, 10), "34");  // cut at the end
  EXPECT_EQ(text.Copy(5, 1), "4");    // the last character
  EXPECT_EQ(text.Copy(6, 1), "");     // just past the end
  EXPECT_EQ(text.Copy(11, 1), "");    // far past the end
  // The index is raised to 1 but the count stays 2, so starting too early does not use up
  // characters.
  EXPECT_EQ(text.Copy(0, 2), "12");   // before the start counts from 1
  EXPECT_EQ(text.Copy(-5, 2), "12");
  EXPECT_EQ(text.Copy(2, 0), "");
  EXPECT_EQ(text.Copy(2, -1), "");
  // 1 + 2147483647 does not fit an int, so the count has to be limited without forming that sum.
  EXPECT_EQ(text.Copy(1, 2147483647), "12:34");  // no overflow in the count
  EXPECT_EQ(ShortString().Copy(1, 1), "");
  EXPECT_STREQ(text.Copy(2, 2).c_str(), "2:");  // terminated
}

TEST(ShortString, ByteOrder) {
  // ':' (0x3A) sorts above '.' (0x2E): a clock text of the preset's second is past it.
  EXPECT_GT(ShortString("07:30:00:  "), ShortString("07:30:00.99"));
  // The fourth character decides, '2' against '3', before the ':' and '.' in ninth place matter.
  EXPECT_LT(ShortString("07:29:59:  "), ShortString("07:30:00.00"));
  EXPECT_LT(ShortString("07:30"), ShortString("07:30:00.00"));  // a prefix is the lesser
  EXPECT_GT(ShortString("07:30:00.00"), ShortString("07:30"));
  EXPECT_LT(ShortString(""), ShortString("0"));
  EXPECT_EQ(ShortString("07:30") <=> ShortString("07:30"), std::strong_ordering::equal);
  // Bytes above 0x7F are greater than any ASCII byte, not negative.
  EXPECT_GT(ShortString("\xE9"), ShortString("z"));
  EXPECT_LT(ShortString("a\x7F"), ShortString("a\x80"));
  // The first byte decides, 0xFF over 0xFE, although the other text is longer.
  EXPECT_GT(ShortString("\xFF"), ShortString("\xFE\xFF"));
}

TEST(ShortString, EqualityLooksAtLengthNotTerminator) {
  // The view ends in front of a 'd', not a terminator, so the length of 3 has to come from the
  // view.
  EXPECT_EQ(ShortString("abc"), ShortString(std::string_view("abcdef", 3)));
  // A trailing blank counts as a character; the shorter text is not padded for the comparison.
  EXPECT_NE(ShortString("abc"), ShortString("abc "));
}

}  // namespace
