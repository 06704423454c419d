// The window asks for the user's attention while an expired countdown or a reached
// alarm is signalled: the urgency hint of WM_HINTS, read back by another X client, is
// on while the user is in another window and off after Stop or once the window is
// activated. No window manager runs, so the EWMH state is not read back.
#include <QProcess>
#include <QTest>
#include <QWidget>

#include "timekeeping/run_fixture.h"

namespace {

// xprop prints an urgent window's hints with a line of its own.
bool Urgent(const QWidget& window) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"),
              {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("WM_HINTS")});
  EXPECT_TRUE(xprop.waitForFinished());
  const QByteArray hints = xprop.readAllStandardOutput();
  EXPECT_TRUE(hints.contains("Client accepts input")) << hints.toStdString();
  return hints.contains("The urgency hint bit is set");
}

class AttentionTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    form->mnSound->Click();  // the flash alone; the tone is not under test here
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
    PresetText = "00:00:01.00";
    form->mnAlarm->SetCaption("00:00:01.00");
  }
  // The user goes to another window.
  void WorkElsewhere() {
    other.setGeometry(400, 300, 100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  }
  void RunOut() {
    Start();
    Tick(2000);
    ASSERT_EQ(form->AlarmFired(), 1);
  }
  QWidget other;
};

TEST_F(AttentionTest, AnExpiredCountdownAsksUntilStop) {
  WorkElsewhere();
  Start();
  Tick(500);
  EXPECT_FALSE(Urgent(*form->Handle()));  // still counting down
  Tick(1500);
  ASSERT_EQ(form->AlarmFired(), 1);
  EXPECT_TRUE(form->Attention());
  EXPECT_TRUE(Urgent(*form->Handle()));
  Tick();
  EXPECT_TRUE(Urgent(*form->Handle()));
  Stop();
  EXPECT_FALSE(form->Attention());
  EXPECT_FALSE(Urgent(*form->Handle()));
}

TEST_F(AttentionTest, ActivatingTheWindowEndsTheFlashingWhileTheSignalGoesOn) {
  WorkElsewhere();
  RunOut();
  ASSERT_TRUE(Urgent(*form->Handle()));
  form->Handle()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
  EXPECT_FALSE(Urgent(*form->Handle()));
  EXPECT_TRUE(form->Attention());
  // Left again while the digits still flash, the window asks again.
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_TRUE(Urgent(*form->Handle()));
  Stop();
  EXPECT_FALSE(Urgent(*form->Handle()));
}

TEST_F(AttentionTest, TheActiveWindowDoesNotFlashAndAReachedAlarmAsksToo) {
  RunOut();
  EXPECT_TRUE(form->Attention());
  EXPECT_FALSE(Urgent(*form->Handle()));  // the user is looking at it
  Stop();
  form->mnTime->Click();  // alarm clock: the time of day reaches the preset
  PresetText = "11:59:59.00";
  WorkElsewhere();
  Start();
  EXPECT_TRUE(Urgent(*form->Handle()));
  Stop();
  EXPECT_FALSE(Urgent(*form->Handle()));
}

}  // namespace
