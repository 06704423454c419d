/*
 * Checks how a time of day is turned into text and where the character between its fields comes
 * from. Two tables drive the pure functions, one for formatting a time and one for finding the
 * separator in a locale's time format. The other tests work on state shared by the whole process:
 * the global format and separator, the replaceable clock services and the environment variables
 * that select the locale. What a test changes there it puts back, and the environment has to be
 * set before the separator is read from it.
 */
#include "vcl/clock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/row_name.h"
#include "vcl/services.h"

namespace {

// Hour, minute and second have one digit each, so a missing leading zero would show. The 99
// hundredths appear in none of the expected texts.
constexpr vcl::TimeOfDay kMorning{9, 5, 7, 99};

struct FormatCase {
  const char* name;
  const char* pattern;
  vcl::TimeOfDay time;
  // Replaces each ':' of the pattern, including one that stands after the last field.
  char separator;
  const char* expected;
};

class FormatTimeTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTimeTest, Formats) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(vcl::FormatTime(c.pattern, c.time, c.separator), c.expected);
}

// Only a pair of equal letters is a field; a lone letter is copied as it stands. So "hhh" gives
// "09" for the first two letters and then a plain "h". In "[hh]-x" all but the pair is copied.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatTimeTest,
    testing::Values(FormatCase{"ClockPatternColon", "hh:mm:ss:  ", kMorning, ':', "09:05:07:  "},
                    FormatCase{"ClockPatternPoint", "hh:mm:ss:  ", kMorning, '.', "09.05.07.  "},
                    FormatCase{"ClockPatternAboveColon", "hh:mm:ss:  ", kMorning, 'h',
                               "09h05h07h  "},
                    FormatCase{"Midnight", "hh:mm:ss", {0, 0, 0, 0}, ':', "00:00:00"},
                    FormatCase{"LastSecondOfTheDay", "hh:mm:ss", {23, 59, 59, 99}, ':', "23:59:59"},
                    FormatCase{"OtherCharactersCopied", "[hh]-x", kMorning, ':', "[09]-x"},
                    FormatCase{"LoneLettersCopied", "h m s", kMorning, ':', "h m s"},
                    FormatCase{"ThreeLetters", "hhh", kMorning, ':', "09h"},
                    FormatCase{"EmptyPattern", "", kMorning, ':', ""}),
    RowName());

TEST(FormatTime, ClockTextIsElevenCharacters) {
  // Eight characters for the three fields and two separators, then one more separator and two
  // blanks make 11.
  EXPECT_EQ(vcl::FormatTime("hh:mm:ss:  ", kMorning, ':').Length(), 11);
}

TEST(FormatTime, CutAtTheCapacity) {
  const std::string pattern(200, 'h');  // 100 fields of two digits each
  EXPECT_EQ(vcl::FormatTime(pattern, kMorning, ':').Length(), 200);
  // Here 300 copied characters exceed what a ShortString holds; the text is cut at the capacity
  // and no error is raised.
  const std::string longer(300, 'x');
  EXPECT_EQ(vcl::FormatTime(longer, kMorning, ':').Length(), vcl::ShortString::kCapacity);
}

TEST(TimeToStr, UsesTheLongTimeFormatAndTheSeparator) {
  // Both globals are saved by value before they change. The check in between uses EXPECT and not
  // ASSERT, so a failure still reaches the lines that restore them.
  const vcl::ShortString savedFormat = vcl::LongTimeFormat;
  const char savedSeparator = vcl::TimeSeparator;
  vcl::LongTimeFormat = "hh:mm:ss:  ";
  vcl::TimeSeparator = '.';
  EXPECT_EQ(vcl::TimeToStr(kMorning), "09.05.07.  ");
  vcl::LongTimeFormat = savedFormat;
  vcl::TimeSeparator = savedSeparator;
}

TEST(Clock, TickAndTimeOfDayComeFromTheServices) {
  // Begins with the real services so that only the two clock functions are replaced.
  vcl::PlatformServices services = vcl::RealServices();
  // Lies 16 below the wrap of a 32-bit counter, and above the largest signed value, so the count
  // has to stay unsigned all the way.
  services.tickCount = [] { return 0xFFFFFFF0u; };
  services.timeOfDay = [] { return vcl::TimeOfDay{23, 59, 58, 12}; };
  const vcl::ScopedServices scoped(services);
  EXPECT_EQ(vcl::GetTickCount(), 0xFFFFFFF0u);
  EXPECT_EQ(vcl::GetTimeOfDay().second, 58);
  EXPECT_EQ(vcl::GetTimeOfDay().hundredths, 12);
}

struct SeparatorCase {
  const char* name;
  const char* format;
  char expected;
};

class SeparatorOfTimeFormatTest : public testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorOfTimeFormatTest, FindsTheCharacterAfterTheHour) {
  EXPECT_EQ(vcl::SeparatorOfTimeFormat(GetParam().format), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, SeparatorOfTimeFormatTest,
    testing::Values(
        SeparatorCase{"Posix", "%H:%M:%S", ':'}, SeparatorCase{"Points", "%H.%M.%S", '.'},
        SeparatorCase{"TimeShorthand", "%T", ':'}, SeparatorCase{"TwelveHourShorthand", "%r", ':'},
        SeparatorCase{"HourMinuteShorthand", "%R", ':'},
        SeparatorCase{"TwelveHour", "%I:%M:%S %p", ':'},
        SeparatorCase{"BlankPaddedHour", "%l.%M.%S %p", '.'},
        SeparatorCase{"ZoneFirst", "%Z %I-%M-%S %p", '-'},
        SeparatorCase{"TextBeforeTheHour", "kl. %H.%M %z", '.'},
        SeparatorCase{"AlternativeDigits", "%OH.%OM.%OS", '.'},
        SeparatorCase{"FlagAndWidth", "%-2H;%M", ';'},
        SeparatorCase{"LiteralPercentAndH", "%%H.%H-%M", '-'},
        SeparatorCase{"MultiByteCharacter", "%H\xE6\x99\x82%M", ':'},
        SeparatorCase{"NothingBetween", "%H%M%S", ':'}, SeparatorCase{"HourAtTheEnd", "%M %H", ':'},
        SeparatorCase{"LonePercent", "%", ':'}, SeparatorCase{"NoHour", "%M.%S", ':'},
        SeparatorCase{"Empty", "", ':'}),
    RowName());

// Sets environment variables for its lifetime and restores them afterwards.
class ScopedEnvironment {
 public:
  void Set(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    // The old value is copied before setenv runs, since the pointer from getenv may not survive
    // the change. An empty optional records that the variable was not set, which differs from set
    // but empty. Only the pointer to the name is kept, so the name must outlive this object; the
    // callers pass literals.
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    // Goes backwards so that a name set twice ends with its oldest value, the one from before the
    // first Set.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      it->second ? setenv(it->first, it->second->c_str(), 1) : unsetenv(it->first);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

class ReadTimeSeparatorTest : public testing::Test {
 protected:
  void TearDown() override { vcl::TimeSeparator = saved_; }
  // Taken when the fixture is built, before a test body overwrites the global.
  char saved_ = vcl::TimeSeparator;
  ScopedEnvironment environment_;
};

TEST_F(ReadTimeSeparatorTest, ColonForThePosixLocale) {
  // A mark that no locale here yields, so a ':' afterwards shows that the call wrote it.
  vcl::TimeSeparator = '?';
  environment_.Set("LC_ALL", "C");
  vcl::ReadTimeSeparator();
  EXPECT_EQ(vcl::TimeSeparator, ':');
}

TEST_F(ReadTimeSeparatorTest, ColonWhenTheLocaleCannotBeLoaded) {
  vcl::TimeSeparator = '?';
  // No such locale is installed, so loading it fails and the separator falls back to ':' and does
  // not keep its old value.
  environment_.Set("LC_ALL", "xx_NOWHERE.UTF-8");
  vcl::ReadTimeSeparator();
  EXPECT_EQ(vcl::TimeSeparator, ':');
}

TEST_F(ReadTimeSeparatorTest, PointOfAGeneratedFinnishLocale) {
  // The process id keeps test processes that run at the same time out of each other's directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vcl_locale_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string command =
      "localedef -i fi_FI -f UTF-8 '" + (dir / "fi_FI.UTF-8").string() + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) {
    // GTEST_SKIP returns from the test, so the directory has to be removed first.
    std::filesystem::remove_all(dir);
    GTEST_SKIP() << "localedef cannot generate fi_FI here";
  }
  // LOCPATH makes the C library look for compiled locales in this directory. The subdirectory made
  // by localedef bears the same name as the LC_ALL value, which is how it is found.
  environment_.Set("LOCPATH", dir.string());
  environment_.Set("LC_ALL", "fi_FI.UTF-8");
  vcl::ReadTimeSeparator();
  EXPECT_EQ(vcl::TimeSeparator, '.');
  std::filesystem::remove_all(dir);
}

}  // namespace
