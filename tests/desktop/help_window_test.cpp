// The help engine: where the help file is looked for, what is read of it, and the
// message the user gets when there is none. The viewer itself: help_browser_test and
// help_process_test.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/help_file.h"
#include "desktop/help_window.h"
#include "support/temporary_directory.h"

namespace {

namespace fs = std::filesystem;

// The braces pick the iterator-range constructor, so the whole length is copied, zero bytes
// included, and no terminator is added.
std::vector<std::uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

class HelpLookupTest : public ::testing::Test {
 protected:
  // The order of the names is the order of the search: a directory's index here is the number that
  // LookupCase and Put use, 0 being looked in first.
  HelpLookupTest() {
    for (const char* name : {"here", "beside", "prefix", "configured"}) {
      fs::create_directory(root.Path() / name);
      directories.push_back((root.Path() / name).string());
    }
  }
  // Tests call this twice for one directory and count on the second text replacing the first.
  void Put(int directory, const std::string& text) const {
    root.Write(directories[directory] + "/VELSORA.HLP", Bytes(text));
  }
  TemporaryDirectory root;
  std::vector<std::string> directories;
};

struct LookupCase {
  const char* name;
  std::vector<int> filesIn;    // directories holding a file of the name
  std::vector<int> foldersIn;  // directories holding a folder of that name instead
  // Index of the directory whose file must win; nullopt when the lookup must come back empty.
  std::optional<int> found;
};

TEST_F(HelpLookupTest, LooksHereThenBesideTheProgramThenInTheDataDirectories) {
  const std::vector<LookupCase> cases = {
      {"EverywhereTakesTheCurrentDirectorys", {0, 1, 2, 3}, {}, 0},
      {"BesideTheProgram", {1, 2, 3}, {}, 1},
      {"TheProgramsPrefixBeforeTheConfiguredOne", {2, 3}, {}, 2},
      {"ConfiguredOnly", {3}, {}, 3},
      {"AFolderOfThatNameIsNoFile", {3}, {0, 1, 2}, 3},
      {"Nowhere", {}, {0}, std::nullopt},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& directory : directories) {
      // Clears what the row before left, be it a file or a folder; a leftover folder would stop
      // Put from writing a file there. A missing entry is no error.
      fs::remove_all(directory + "/VELSORA.HLP");
    }
    for (int d : c.filesIn) {
      Put(d, "help");
    }
    for (int d : c.foldersIn) {
      fs::create_directory(directories[d] + "/VELSORA.HLP");
    }
    const std::optional<std::string> found = desktop::FindHelpFile("VELSORA.HLP", directories);
    // Must be an ASSERT: once both sides agree, a found path means that c.found can be
    // dereferenced below.
    ASSERT_EQ(found.has_value(), c.found.has_value());
    if (found) {
      EXPECT_EQ(*found, directories[*c.found] + "/VELSORA.HLP");
    }
  }
}

TEST_F(HelpLookupTest, RealPlacesAreTheCurrentDirectoryTheProgramsAndTheDataDirectories) {
  const std::vector<std::string> places = desktop::HelpDirectories();
  // Stops here on a wrong count, since the indexing below would run past the end.
  ASSERT_EQ(places.size(), 4u);
  EXPECT_EQ(places[0], QDir::currentPath().toStdString());
  const QString program = QCoreApplication::applicationDirPath();
  EXPECT_EQ(places[1], program.toStdString());
  // bin/velsora finds share/velsora of its own prefix.
  QDir prefix(program);
  // From /x/bin this goes up to /x, so the expected place is /x/share/velsora.
  ASSERT_TRUE(prefix.cdUp());
  EXPECT_EQ(places[2], prefix.filePath(QStringLiteral("share/velsora")).toStdString());
  // The part before the last folder is not fixed here, so only the ending is compared.
  EXPECT_TRUE(places[3].ends_with("/velsora")) << places[3];
}

// A folder name that is no UTF-8 (Qt would decode it to U+FFFD and find nothing).
TEST_F(HelpLookupTest, AFolderWhoseNameIsNotUtf8IsFoundAndRead) {
  // The second escape ends at the "n", which is no hex digit, so the name holds exactly two bytes
  // that UTF-8 never uses.
  const std::string folder = (root.Path() / "bad\xff\xfename").string();
  fs::create_directory(folder);
  root.Write(folder + "/VELSORA.HLP", Bytes("Press Start."));
  EXPECT_EQ(desktop::FindHelpFile("VELSORA.HLP", {folder}), folder + "/VELSORA.HLP");
  const desktop::HelpText help = desktop::ReadHelpFile("VELSORA.HLP", {folder});
  EXPECT_TRUE(help.error.isEmpty()) << help.error.toStdString();
  EXPECT_EQ(help.text, QStringLiteral("Press Start."));
}

TEST_F(HelpLookupTest, HtmlAndPlainTextAreToldApart) {
  // The blanks and the newline before the tag must not hide that this is HTML.
  Put(0, "  \n<html><body><p>Start</p></body></html>");
  desktop::HelpText help = desktop::ReadHelpFile("VELSORA.HLP", directories);
  EXPECT_TRUE(help.error.isEmpty());
  EXPECT_TRUE(help.html);
  // A tag on a later line must not turn plain text into HTML, and the text must come back
  // unchanged.
  Put(0, "Press Start.\n<not a tag at the start>");
  help = desktop::ReadHelpFile("VELSORA.HLP", directories);
  EXPECT_FALSE(help.html);
  EXPECT_EQ(help.text, QStringLiteral("Press Start.\n<not a tag at the start>"));
}

TEST_F(HelpLookupTest, FilesThatCannotBeShownGetAMessageNamingThem) {
  // Has to come before the first Put, while all the directories are still empty.
  EXPECT_EQ(desktop::ReadHelpFile("VELSORA.HLP", directories).error,
            QStringLiteral("Cannot find the help file VELSORA.HLP."));
  // The length is given because the text holds a zero byte; without it the string would end after
  // three bytes.
  Put(0, std::string("?_\x03\0\x01", 5));  // the binary help format of old
  EXPECT_EQ(desktop::ReadHelpFile("VELSORA.HLP", directories).error,
            QStringLiteral("The help file VELSORA.HLP is not a text that Velsora can show."));
  // One byte over the limit: 4194304 + 1. The binary bytes still stand at the start, so this
  // message also shows that size is judged before content.
  fs::resize_file(directories[0] + "/VELSORA.HLP",
                  (std::uintmax_t{4} << 20) + 1);  // sparse: nothing is written
  EXPECT_EQ(desktop::ReadHelpFile("VELSORA.HLP", directories).error,
            QStringLiteral("The help file VELSORA.HLP is too large to show (over 4 MiB)."));
  // Opening a FIFO to read would block until a writer came; it has to be passed over like a
  // folder, hence the same message as for no file.
  ASSERT_EQ(mkfifo((directories[1] + "/PIPE.HLP").c_str(), 0600), 0);
  EXPECT_EQ(desktop::ReadHelpFile("PIPE.HLP", directories).error,
            QStringLiteral("Cannot find the help file PIPE.HLP."));
}

TEST_F(HelpLookupTest, UnreadableFileGetsAMessage) {
  // Permission bits do not hold the superuser back, so the chmod below would have no effect.
  if (geteuid() == 0) {
    GTEST_SKIP() << "the superuser reads any file";
  }
  Put(0, "help");
  // Finding a file needs no right to read it, so the lookup succeeds and the error is "Cannot
  // read", not "Cannot find".
  chmod((directories[0] + "/VELSORA.HLP").c_str(), 0);
  EXPECT_EQ(desktop::ReadHelpFile("VELSORA.HLP", directories).error,
            QStringLiteral("Cannot read the help file VELSORA.HLP."));
}

TEST(HelpCommandTest, MissingFileIsReportedInAMessageBoxAndStartsNothing) {
  TemporaryDirectory current;
  QString shown;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    // The timer can fire before the box is up; such a tick does nothing and the next one looks
    // again.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->accept();
    }
  });
  // Started before the call, because a modal box may run its own event loop inside it, and then
  // only a timer can press its button.
  answer.start(0);
  desktop::ShowHelpContents("NOSUCH.HLP");
  QTRY_COMPARE(shown, QStringLiteral("Cannot find the help file NOSUCH.HLP."));
}

}  // namespace
