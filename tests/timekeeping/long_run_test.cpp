// Sixty days of a run through the 2^32 wrap of the tick, in count-up, countdown and
// clock mode, checked against values worked out here with 64-bit integers.
//
// Both step by 200 ms through five minutes either side of each point where something
// changes, always visiting one millisecond either side of it, and by a longer stride
// elsewhere: like late timer ticks, which the update must absorb. The tick core alone
// strides by 997 ms (over five million updates a mode, landing on every hundredth of
// the second); the real window, with a fake tick and time of day, by 4,999 ms (about a
// million). In the window, Lap is down but on every 97th update, so the digits and the
// title are checked there, and memory must not grow.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "sound/ports.h"
#include "support/main_form_fixture.h"
#include "timekeeping/tick_arithmetic.h"
#include "timekeeping/tick_core.h"
#include "vcl/application.h"
#include "vcl/image.h"
#include "vcl/services.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's allocator statistics; g++ ships no header for them.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using sound::kSpeakerPort;

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kHour = 3600 * kSecond;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kRunLength = 60 * kDay;
constexpr std::int64_t kTwoTo31 = std::int64_t{1} << 31;
constexpr std::int64_t kTwoTo32 = std::int64_t{1} << 32;
// The tick at Start: the 32-bit count wraps 30 days into the run.
constexpr std::int64_t kStartTick = kTwoTo32 - 30 * kDay;
constexpr std::int64_t kTickWrap = kTwoTo32 - kStartTick;
constexpr std::int64_t kWindow = 5 * 60 * kSecond;
constexpr std::int64_t kWindowStride = 4999;
constexpr std::int64_t kCoreStride = 997;
constexpr std::int64_t kTick = 200;
constexpr long kLapUpEvery = 97;  // ShowDigits runs on every 97th visit
constexpr long kMemorySlack = 16 * 1024;

// Calls visit(elapsed) after 0 up to kRunLength: every 200 ms within kWindow of a point,
// always at point - 1, point and point + 1, every `stride` ms elsewhere. Stops when
// visit returns false.
template <class Visit>
void ForEachVisit(std::vector<std::int64_t> points, std::int64_t stride, Visit visit) {
  std::sort(points.begin(), points.end());
  std::size_t next = 0;  // the first point not yet passed by one millisecond
  for (std::int64_t e = 0; e < kRunLength;) {
    while (next < points.size() && points[next] + 1 <= e) {
      ++next;
    }
    // Only the nearest point on either side can hold e in its window.
    const bool inWindow = (next > 0 && e <= points[next - 1] + kWindow) ||
                          (next < points.size() && e >= points[next] - kWindow);
    std::int64_t step = inWindow ? e + kTick : e + stride;
    if (next < points.size()) {
      const std::int64_t p = points[next];
      if (e < p - kWindow) {
        step = std::min(step, p - kWindow);
      }
      step = std::min(step, e < p - 1 ? p - 1 : e + 1);
    }
    e = step;
    if (!visit(e)) {
      return;
    }
  }
}

// A text built digit by digit, without printf.
struct Text {
  char chars[16] = {};
  int length = 0;
  Text& Number(std::int64_t value, int minDigits) {
    char digits[20];
    int n = 0;
    do {
      digits[n++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value > 0 || n < minDigits);
    while (n > 0) {
      chars[length++] = digits[--n];
    }
    return *this;
  }
  Text& Char(char c) {
    chars[length++] = c;
    return *this;
  }
  std::string_view View() const { return {chars, static_cast<std::size_t>(length)}; }
};

Text CountText(std::int64_t ms) {
  const std::int64_t seconds = ms / kSecond;
  Text t;
  t.Number(seconds / 3600, 2).Char(':').Number(seconds % 3600 / 60, 2).Char(':');
  return t.Number(seconds % 60, 2).Char('.').Number(ms % kSecond / 10, 2);
}

// What a 32-bit signed difference of `ms` shows: its true value folded into
// [-2^31, 2^31).
std::int64_t Folded(std::int64_t ms) {
  const std::int64_t r = ((ms % kTwoTo32) + kTwoTo32) % kTwoTo32;
  return r >= kTwoTo31 ? r - kTwoTo32 : r;
}

// Port 0x61 alone; the speaker sounds while both its low bits are set.
class SpeakerPort : public sound::PortSpace {
 public:
  void Write(std::uint16_t port, std::uint8_t value) override {
    if (port == kSpeakerPort) {
      value_ = value;
    }
  }
  std::uint8_t Read(std::uint16_t port) override { return port == kSpeakerPort ? value_ : 0xFF; }
  bool Sounding() const { return (value_ & 0x03) == 0x03; }

 private:
  std::uint8_t value_ = 0;
};

std::size_t AllocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

struct Expected {
  Text text;
  bool signalling = false;
};

// What each mode must show `e` ms into the run, in the blink phase after the flip.
constexpr std::int64_t kStartOfDay = 5 * kHour;  // clock mode starts at 05:00
// 99:99:99.99 is 99 h + 99 min + 99 s + 990 ms.
constexpr std::int64_t kLargestPreset = 99 * kHour + 99 * 60 * kSecond + 99 * kSecond + 990;
constexpr std::int64_t kAlarm = 7 * kHour + 30 * 60 * kSecond;

Expected CountUpModel(std::int64_t e, int /*phase*/) {
  const std::int64_t d = Folded(e);
  return Expected{CountText(d < 0 ? -d : d)};
}

Expected CountdownModel(std::int64_t e, int phase) {
  const std::int64_t d = Folded(e - kLargestPreset);
  if (d <= 0) {
    return Expected{CountText(-d)};
  }
  return Expected{phase == 1 ? Text{"88:88:88:88", 11} : Text{"00:00:00.00", 11}, true};
}

std::int64_t MillisecondOfDay(std::int64_t e) {
  return (kStartOfDay + e) % kDay;
}

Expected ClockModel(std::int64_t e, int phase) {
  const std::int64_t ms = MillisecondOfDay(e);
  const std::int64_t s = ms / kSecond;
  const char sep = vcl::TimeSeparator;
  Text clock;
  clock.Number(s / 3600, 2).Char(sep).Number(s / 60 % 60, 2).Char(sep);
  clock.Number(s % 60, 2).Char(sep).Char(' ').Char(' ');
  const bool reached = ms >= kAlarm;
  return Expected{reached && phase == 1 ? Text{} : clock, reached};
}

// The run starts on the first day of the calendar's count.
std::chrono::sys_days DateAt(std::int64_t e) {
  return std::chrono::sys_days(std::chrono::days((kStartOfDay + e) / kDay));
}

vcl::TimeOfDay TimeOfDayAt(std::int64_t e) {
  const std::int64_t ms = MillisecondOfDay(e);
  return vcl::TimeOfDay{static_cast<int>(ms / kHour), static_cast<int>(ms / 60000 % 60),
                        static_cast<int>(ms / 1000 % 60), static_cast<int>(ms / 10 % 100),
                        DateAt(e)};
}

const std::vector<std::int64_t> kCountUpPoints = {100 * kHour, kTwoTo31, kTickWrap, kTwoTo32};
const std::vector<std::int64_t> kCountdownPoints = {kLargestPreset, kLargestPreset + kTwoTo31,
                                                    kTickWrap, kLargestPreset + kTwoTo32};

// The alarm time and midnight of every day, and the wrap of the tick.
std::vector<std::int64_t> ClockPoints() {
  std::vector<std::int64_t> points{kTickWrap};
  for (std::int64_t day = 0; day <= 60; ++day) {
    points.push_back(day * kDay + kAlarm - kStartOfDay);
    points.push_back((day + 1) * kDay - kStartOfDay);
  }
  return points;
}

class LongRunTest : public MainFormTest {
 protected:
  // Starts a run, visits 60 days of updates with Lap down but on every kLapUpEvery-th,
  // then stops it. model(elapsed, phase) gives what the update must show.
  void Run(const std::vector<std::int64_t>& points, Expected (*model)(std::int64_t, int)) {
    SpeakerPort speaker;
    sound::ScopedPortSpace usePorts(speaker);
    std::int64_t elapsed = 0;
    vcl::PlatformServices fake = vcl::Services();
    fake.tickCount = [&] { return static_cast<std::uint32_t>(kStartTick + elapsed); };
    fake.timeOfDay = [&] { return TimeOfDayAt(elapsed); };
    vcl::ScopedServices useServices(fake);

    form->btStartClick(nullptr);
    int phase = 1;
    bool fired = model(0, phase).signalling;
    ASSERT_EQ(DisplayText.View(), model(0, phase).text.View());
    form->btHold->SetDown(true);
    long visits = 0;
    std::size_t baseline = 0;
    ForEachVisit(points, kWindowStride, [&](std::int64_t e) {
      elapsed = e;
      phase = 1 - phase;
      const bool lapUp = ++visits % kLapUpEvery == 0;
      form->btHold->SetDown(!lapUp);
      form->UpdateTime(nullptr);
      const Expected want = model(e, phase);
      fired = fired || want.signalling;
      const bool ok = DisplayText.View() == want.text.View() && form->pnDisplay->Tag == phase &&
                      (form->btReset->Tag == 1) == fired &&
                      speaker.Sounding() == (want.signalling && phase == 0) &&
                      (!lapUp || ShowsOnDigits(DisplayText));
      EXPECT_TRUE(ok) << "at " << e << " ms: shows \"" << DisplayText.View() << "\", expected \""
                      << want.text.View() << "\", phase " << phase << ", AlarmFired "
                      << form->btReset->Tag << ", tone " << speaker.Sounding();
      if (baseline == 0 && e >= kDay) {
        baseline = AllocatedBytes();
      }
      return ok;
    });
    EXPECT_LE(AllocatedBytes(), baseline + kMemorySlack) << "memory grew over the run";
    form->btStartClick(nullptr);
    EXPECT_FALSE(speaker.Sounding());
    EXPECT_EQ(Application->Title(), "Velsora 1.0");
  }

  // The title holds the text whole; each digit holds the value at its place, 0 for a
  // character that is not a digit or past the end.
  bool ShowsOnDigits(const ShortString& text) const {
    const TImage* digits[] = {form->h1, form->h0, form->m1, form->m0,
                              form->s1, form->s0, form->l1, form->l0};
    const int places[] = {0, 1, 3, 4, 6, 7, 9, 10};
    for (int i = 0; i < 8; ++i) {
      const char c = places[i] < text.Length() ? text.View()[places[i]] : ' ';
      if (digits[i]->Tag != (c >= '0' && c <= '9' ? c - '0' : 0)) {
        return false;
      }
    }
    return Application->Title() == text.View();
  }
};

TEST_F(LongRunTest, CountUpFollowsTheFoldedDifference) {
  Run(kCountUpPoints, CountUpModel);
}

TEST_F(LongRunTest, CountdownOfTheLargestPresetFlashesAndFoldsBack) {
  PresetText = "99:99:99.99";
  Run(kCountdownPoints, CountdownModel);
}

TEST_F(LongRunTest, ClockAlarmFlashesFromItsTimeUntilMidnightEveryDay) {
  form->mnTimeClick(nullptr);
  PresetText = "07:30:00.00";
  Run(ClockPoints(), ClockModel);
}

// The visits of the run through the tick core; moment(e, phase) is what the core
// answers e ms into the run. Stops at the first difference.
template <class MomentAt, class Model>
void RunCore(const std::vector<std::int64_t>& points, MomentAt moment, Model model) {
  int phase = 1;
  ForEachVisit(points, kCoreStride, [&](std::int64_t e) {
    phase = 1 - phase;
    const timekeeping::Moment got = moment(e, phase);
    const Expected want = model(e, phase);
    if (got.text.View() == want.text.View() && got.signalling == want.signalling) {
      return true;
    }
    ADD_FAILURE() << "at " << e << " ms, phase " << phase << ": \"" << got.text.View()
                  << "\", signalling " << got.signalling << "; expected \"" << want.text.View()
                  << "\", signalling " << want.signalling;
    return false;
  });
}

// The run's reference tick as btStartClick fixes it, for a run started at kStartTick.
std::int32_t ReferenceAtStart(std::int32_t presetMilliseconds) {
  return timekeeping::AddWrapping(static_cast<std::int32_t>(static_cast<std::uint32_t>(kStartTick)),
                                  presetMilliseconds);
}

std::uint32_t TickAt(std::int64_t e) {
  return static_cast<std::uint32_t>(kStartTick + e);
}

TEST(LongRunCoreTest, CountUp) {
  const std::int32_t reference = ReferenceAtStart(0);
  RunCore(
      kCountUpPoints,
      [&](std::int64_t e, int phase) {
        return timekeeping::CountMoment(timekeeping::TickDifference(TickAt(e), reference), true,
                                        phase);
      },
      CountUpModel);
}

TEST(LongRunCoreTest, CountdownOfTheLargestPreset) {
  const std::int32_t reference = ReferenceAtStart(timekeeping::PresetMilliseconds("99:99:99.99"));
  RunCore(
      kCountdownPoints,
      [&](std::int64_t e, int phase) {
        return timekeeping::CountMoment(timekeeping::TickDifference(TickAt(e), reference), false,
                                        phase);
      },
      CountdownModel);
}

// The clock text comes from the model: the window's run checks TimeToStr in the chain.
TEST(LongRunCoreTest, ClockAlarm) {
  const vcl::ShortString preset = "07:30:00.00";
  timekeeping::AlarmWatch watch;
  RunCore(
      ClockPoints(),
      [&](std::int64_t e, int phase) {
        const vcl::ShortString clockText = ClockModel(e, 0).text.View();
        watch = timekeeping::WatchAlarm(watch, DateAt(e), clockText, preset);
        return timekeeping::ClockMoment(clockText, watch.ringing, phase);
      },
      ClockModel);
}

}  // namespace
