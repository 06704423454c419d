// What a help page can reach: pictures and style sheets only from the help file's own
// folder, read without following a link out of it and without opening anything that
// is not a plain file; and which links are followed, and how.
#include "desktop/help_resources.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/temporary_directory.h"

namespace {

namespace fs = std::filesystem;

// root/help is the help file's folder; root/secret lies outside it.
class HelpResourceTest : public testing::Test {
 protected:
  HelpResourceTest() {
    fs::create_directories(help / "pictures");
    Put(help / "style.css", "p { color: green }");
    Put(help / "pictures" / "dot.png", "picture bytes");
    Put(root.Path() / "secret", "not for the help page");
    fs::create_symlink("../secret", help / "outside");
    fs::create_symlink("style.css", help / "inside");
    fs::create_symlink(root.Path(), help / "up");
    fs::create_symlink("/dev/zero", help / "zero");
    mkfifo((help / "pipe").c_str(), 0600);
    QFile sparse(QString::fromStdString((help / "huge.png").string()));
    sparse.open(QIODevice::WriteOnly);
    sparse.resize(desktop::kLargestHelpResource + 1);
    Put(help / "largest.png", std::string(desktop::kLargestHelpResource, 'x'));
  }
  static void Put(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  std::optional<QByteArray> Read(const char* name) const {
    return desktop::ReadHelpResource(QString::fromStdString(help.string()), QUrl(QString(name)));
  }
  TemporaryDirectory root;
  fs::path help = root.Path() / "help";
};

TEST_F(HelpResourceTest, PlainFilesOfTheFolderAreRead) {
  EXPECT_EQ(Read("style.css"), QByteArray("p { color: green }"));
  EXPECT_EQ(Read("pictures/dot.png"), QByteArray("picture bytes"));
  EXPECT_EQ(Read("./pictures//dot.png"), QByteArray("picture bytes"));
  EXPECT_EQ(Read("pictures/dot.png?size=2#top"), QByteArray("picture bytes"));
  EXPECT_EQ(Read("largest.png")->size(), desktop::kLargestHelpResource);
}

TEST_F(HelpResourceTest, NothingElseIsRead) {
  const std::string secret = (root.Path() / "secret").string();
  const std::string fileUrl = "file://" + secret;
  for (const char* name : {
           "../secret",              // out of the folder by name
           "pictures/../../secret",  // the same, further in
           "..%2Fsecret",            // the same, encoded
           secret.c_str(),           // an absolute path
           fileUrl.c_str(),          // a file: address
           "file:secret",            // a file: address without a path
           "outside",                // a link out of the folder
           "inside",                 // a link, even to a file of the folder
           "up/secret",              // a link to a folder on the way
           "zero",                   // a link to a device
           "/dev/zero",              // a device
           "pipe",                   // a FIFO, which would block
           "pictures",               // a folder
           "huge.png",               // over the limit
           "missing.png",            // nothing there
           "data:text/css,p{}",      // data: addresses are not the folder's either
           "http://example.invalid/dot.png",
           "qrc:/dot.png",
           "//host/share/dot.png",
           "",
       }) {
    EXPECT_EQ(Read(name), std::nullopt) << name;
  }
}

struct LinkCase {
  const char* link;
  desktop::HelpLink kind;
};

TEST(HelpLinkTest, WebAndMailGoOutPlacesOnThePageMoveAndNothingElseIsFollowed) {
  const LinkCase cases[] = {
      {"http://example.invalid/", desktop::HelpLink::External},
      {"HTTPS://example.invalid/help", desktop::HelpLink::External},
      {"mailto:someone@example.invalid", desktop::HelpLink::External},
      {"#stopwatch", desktop::HelpLink::InPage},
      {"other.html", desktop::HelpLink::Nothing},
      {"other.html#stopwatch", desktop::HelpLink::Nothing},
      {"../secret", desktop::HelpLink::Nothing},
      {"/etc/passwd", desktop::HelpLink::Nothing},
      {"file:///etc/passwd", desktop::HelpLink::Nothing},
      {"ftp://example.invalid/", desktop::HelpLink::Nothing},
      {"javascript:alert(1)", desktop::HelpLink::Nothing},
      {"", desktop::HelpLink::Nothing},
  };
  for (const LinkCase& c : cases) {
    EXPECT_EQ(desktop::KindOfHelpLink(QUrl(QString(c.link))), c.kind) << c.link;
  }
}

}  // namespace
