// The help viewer as a process of its own, the real program started with the viewer's
// option: it shows a file and answers again, hands its messages on, is ended when it
// takes too long, and one that crashes ends alone; a request still open when it
// closes goes to a new one; the test's own loop, like the main
// window's, never waits for it.
#include "desktop/help_process.h"

#include <QElapsedTimer>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/temporary_directory.h"

namespace {

namespace fs = std::filesystem;

class HelpProcessTest : public testing::Test {
 protected:
  std::string Put(const std::string& text) const {
    std::ofstream(dir.Path() / "VELSORA.HLP", std::ios::binary) << text;
    return Path();
  }
  std::string Path() const { return (dir.Path() / "VELSORA.HLP").string(); }
  // A stand-in program: a shell script of these lines.
  QString Script(const std::string& lines) const {
    const fs::path script = dir.Path() / "viewer.sh";
    std::ofstream(script) << "#!/bin/sh\n" << lines << "\n";
    fs::permissions(script, fs::perms::owner_all);
    return QString::fromStdString(script.string());
  }
  TemporaryDirectory dir;
  QStringList messages;
  desktop::HelpViewerProcess::Message record = [this](const QString& text) { messages << text; };
};

TEST_F(HelpProcessTest, ShowsTheFileAndShowsItAgainInTheSameViewer) {
  desktop::HelpViewerProcess viewer(QStringLiteral(VELSORA_PROGRAM), record);
  viewer.Show(Put("<h1>Velsora</h1><p>Press Start.</p>"), QStringLiteral("VELSORA.HLP"));
  QTRY_VERIFY(viewer.Shown());
  viewer.Show(Path(), QStringLiteral("VELSORA.HLP"));
  EXPECT_FALSE(viewer.Shown());
  QTRY_VERIFY(viewer.Shown());
  EXPECT_TRUE(viewer.Running());
  EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

TEST_F(HelpProcessTest, TheViewersMessageIsHandedOnAndTheViewerEnds) {
  desktop::HelpViewerProcess viewer(QStringLiteral(VELSORA_PROGRAM), record);
  fs::resize_file(Put(""), (std::uintmax_t{4} << 20) + 1);
  viewer.Show(Path(), QStringLiteral("VELSORA.HLP"));
  QTRY_COMPARE(messages,
               QStringList{"The help file VELSORA.HLP is too large to show (over 4 MiB)."});
  QTRY_VERIFY(!viewer.Running());
}

// After 4 s of the processor, which an idle machine gives it in 4 s and a loaded one
// in more; never later than a minute.
TEST_F(HelpProcessTest, AViewerThatTakesTooLongIsEndedWithAMessage) {
  std::string tables;
  for (int i = 0; i < 20000; ++i) {
    tables += "<table><tr><td>";
  }
  desktop::HelpViewerProcess viewer(QStringLiteral(VELSORA_PROGRAM), record);
  QElapsedTimer clock;
  clock.start();
  viewer.Show(Put(tables), QStringLiteral("VELSORA.HLP"));
  QTRY_COMPARE_WITH_TIMEOUT(
      messages, QStringList{"The help file VELSORA.HLP could not be shown in time."}, 61000);
  EXPECT_LT(clock.elapsed(), 60500);
  EXPECT_FALSE(viewer.Running());
}

TEST_F(HelpProcessTest, AViewerThatCrashesOrEndsWithoutAnAnswerEndsAloneWithAMessage) {
  for (const char* end : {"kill -SEGV $$", "exit 0", "exec /nonexistent/program"}) {
    SCOPED_TRACE(end);
    messages.clear();
    desktop::HelpViewerProcess viewer(Script(end), record);
    viewer.Show(Put("help"), QStringLiteral("VELSORA.HLP"));
    QTRY_COMPARE(messages, QStringList{"The help file VELSORA.HLP could not be shown: the "
                                       "help viewer stopped."});
    EXPECT_FALSE(viewer.Running());
  }
}

// F1 again while the viewer is still busy showing the file, then its window closed: the
// viewer answers the first request, says "closed", and ends; the second request goes to
// a new viewer. The stand-in's first run does that; later runs show and stay.
TEST_F(HelpProcessTest, ARequestStillOpenWhenTheViewerClosesGoesToANewOne) {
  const std::string first = (dir.Path() / "first").string();
  desktop::HelpViewerProcess viewer(Script("if [ -e " + first +
                                           " ]; then echo shown; exec cat >/dev/null; fi\n"
                                           "touch " +
                                           first + "; read -r _; echo shown; echo closed"),
                                    record);
  viewer.Show(Put("help"), QStringLiteral("VELSORA.HLP"));
  viewer.Show(Path(), QStringLiteral("VELSORA.HLP"));
  QTRY_VERIFY(viewer.Shown());
  EXPECT_TRUE(viewer.Running());
  EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

TEST_F(HelpProcessTest, TheViewerRunsWithItsLimitsAndItsOption) {
  // The stand-in tells what it was started with as its message.
  desktop::HelpViewerProcess viewer(
      Script("echo \"message $1 $(awk '/Max cpu time|Max core file size/ {print $(NF-2)}' "
             "/proc/self/limits | tr '\\n' ' ')\""),
      record);
  viewer.Show(Put("help"), QStringLiteral("VELSORA.HLP"));
  QTRY_COMPARE(messages, QStringList{"--help-viewer 60 0"});
}

}  // namespace
