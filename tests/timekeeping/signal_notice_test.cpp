// The body of a ring's desktop notification: the countdown's names its preset as the
// menu shows it, whatever the locale; the alarm's leaves the time to the summary.
#include "timekeeping/signal_notice.h"

#include <gtest/gtest.h>

#include "support/row_name.h"

namespace {

struct Row {
  const char* name;
  bool clockMode;
  const char* preset;
  const char* body;
};

class SignalNoticeTest : public testing::TestWithParam<Row> {};

TEST_P(SignalNoticeTest, SaysWhatHappened) {
  EXPECT_EQ(timekeeping::SignalNoticeBody(GetParam().clockMode, GetParam().preset),
            GetParam().body);
}

INSTANTIATE_TEST_SUITE_P(Rows, SignalNoticeTest,
                         testing::Values(Row{"Countdown", false, "00:10:00.00",
                                             "The countdown of 00:10:00.00 has run out."},
                                         Row{"CountdownWithHundredths", false, "01:02:03.45",
                                             "The countdown of 01:02:03.45 has run out."},
                                         Row{"Alarm", true, "07:30:00.00",
                                             "The time of day has reached the alarm time."}),
                         RowName());

}  // namespace
