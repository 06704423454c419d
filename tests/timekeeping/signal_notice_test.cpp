// The texts of a ring's desktop notification: the countdown's, and the alarm's by its
// time as the clock shows it, in the locale's separator and without hundredths.
#include "timekeeping/signal_notice.h"

#include <gtest/gtest.h>

#include "support/row_name.h"

namespace {

struct Row {
  const char* name;
  bool clockMode;
  const char* preset;
  char separator;
  const char* summary;
  const char* body;
};

class SignalNoticeTest : public testing::TestWithParam<Row> {};

TEST_P(SignalNoticeTest, NamesTheRing) {
  const Row& row = GetParam();
  const timekeeping::NoticeText text =
      timekeeping::SignalNoticeText(row.clockMode, row.preset, row.separator);
  EXPECT_EQ(text.summary, row.summary);
  EXPECT_EQ(text.body, row.body);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SignalNoticeTest,
    testing::Values(Row{"Countdown", false, "00:10:00.00", ':', "Countdown finished",
                        "The countdown of 00:10:00.00 has run out."},
                    // The countdown's preset is the menu's text, whatever the locale.
                    Row{"CountdownInAPointLocale", false, "01:02:03.45", '.', "Countdown finished",
                        "The countdown of 01:02:03.45 has run out."},
                    Row{"Alarm", true, "07:30:00.00", ':', "Alarm 07:30:00",
                        "The time of day has reached 07:30:00."},
                    Row{"AlarmInAPointLocale", true, "07:30:05.00", '.', "Alarm 07.30.05",
                        "The time of day has reached 07.30.05."},
                    // Hundredths set on the digits take no part in the alarm, nor in its name.
                    Row{"AlarmWithHundredths", true, "23:59:59.99", ':', "Alarm 23:59:59",
                        "The time of day has reached 23:59:59."},
                    // Each digit steps 0-9 on its own: an hour the clock never shows.
                    Row{"AlarmNeverReached", true, "99:99:99.00", ':', "Alarm 99:99:99",
                        "The time of day has reached 99:99:99."}),
    RowName());

}  // namespace
