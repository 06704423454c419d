// The help viewer's browser on a real page: pictures and style sheets from its folder
// and from nowhere else (nor does Qt read them behind its back), and links clicked with
// the mouse: web and mail ones reach the desktop's handler, "#name" ones move within the
// page, and no link replaces the page.
#include "desktop/help_browser.h"

#include <QDesktopServices>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temporary_directory.h"

namespace {

namespace fs = std::filesystem;

// Records the addresses that the desktop was asked to open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  std::vector<QUrl> opened;

 public slots:
  // setUrlHandler finds this slot by the text "Open" at run time, so a new name here has to be
  // repeated there; the compiler would not notice a mismatch.
  void Open(const QUrl& url) { opened.push_back(url); }
};

class HelpBrowserTest : public testing::Test {
 protected:
  // The help folder lies one level below root, so tests can put files just outside it. The browser
  // gets the path before the folder exists; the body creates it.
  HelpBrowserTest() : browser(QString::fromStdString((root.Path() / "help").string())) {
    fs::create_directory(root.Path() / "help");
    browser.resize(400, 300);
  }
  // The name is relative to root, not to the help folder: "help/blue.css" lands inside, "red.css"
  // outside. The temporary stream closes at the end of the statement, so the file is complete on
  // return.
  void Put(const std::string& name, const std::string& text) const {
    std::ofstream(root.Path() / name, std::ios::binary) << text;
  }
  static void Picture(const fs::path& file, QColor colour) {
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "PNG"));
  }
  // How many pixels of the shown page have that colour.
  int PixelsOf(QColor colour) {
    browser.show();
    // Grabbing the viewport leaves out the frame and scroll bars. Colours are compared exactly, so
    // blended edges of letters do not count.
    const QImage shown = browser.viewport()->grab().toImage();
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        count += shown.pixelColor(x, y) == colour ? 1 : 0;
      }
    }
    return count;
  }
  // A real click on the first character of the page.
  void ClickTheFirstLink() {
    browser.show();
    QTextCursor cursor(browser.document());
    // Position 1 lies between the first and second letters, well inside the link. cursorRect
    // answers in viewport coordinates, which is why the viewport gets the click.
    cursor.setPosition(1);
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, browser.cursorRect(cursor).center());
  }
  // Has to stay above browser: members are built in the order they are declared, and the browser's
  // path comes from root.
  TemporaryDirectory root;
  desktop::HelpBrowser browser;
};

TEST_F(HelpBrowserTest, PicturesAndStyleSheetsComeFromTheFolderOnly) {
  Picture(root.Path() / "help" / "green.png", Qt::green);
  Picture(root.Path() / "red.png", Qt::red);  // outside the folder
  // The link's own name lies in the folder but its target does not, so a check of the name alone
  // would let the red picture in.
  fs::create_symlink("../red.png", root.Path() / "help" / "link.png");
  Put("help/blue.css", "p.mine { background-color: #0000ff }");
  Put("red.css", "p { background-color: #ff0000 }");
  const std::string outside = (root.Path() / "red.png").string();
  // Red is offered by two style sheets and four pictures: relative, absolute, as a file address
  // and through the link. A single one that gets through colours some pixels red.
  browser.setHtml(
      QString::fromStdString("<html><head><link rel='stylesheet' type='text/css' href='blue.css'>"
                             "<link rel='stylesheet' type='text/css' href='../red.css'>"
                             "<style>@import url('" +
                             (root.Path() / "red.css").string() +
                             "');</style></head><body>"
                             "<p class='mine'>blue</p><img src='green.png'>"
                             "<img src='../red.png'><img src='" +
                             outside + "'><img src='file://" + outside +
                             "'>"
                             "<img src='link.png'><p>plain</p></body></html>"));
  // The green picture has 40 x 40 = 1600 pixels, so 1000 proves it was drawn. The blue area
  // depends on the font's line height, hence its low limit.
  EXPECT_GT(PixelsOf(Qt::green), 1000);
  EXPECT_GT(PixelsOf(Qt::blue), 100);
  EXPECT_EQ(PixelsOf(Qt::red), 0);
}

TEST_F(HelpBrowserTest, ARefusedOrBrokenPictureIsABlankSquareNeverNothing) {
  Put("help/broken.png", "not a picture");
  // Four different failures: bytes that are no picture, a path out of the folder, a device that
  // can be read without end, and no file at all.
  for (const char* name : {"broken.png", "../red.png", "/dev/zero", "missing.png"}) {
    const QVariant picture = browser.loadResource(QTextDocument::ImageResource, QUrl(name));
    ASSERT_EQ(picture.userType(), QMetaType::QImage) << name;
    EXPECT_EQ(picture.value<QImage>().size(), QSize(16, 16)) << name;
  }
  EXPECT_FALSE(browser.loadResource(QTextDocument::StyleSheetResource, QUrl("/x.css")).isNull());
  EXPECT_FALSE(browser.loadResource(QTextDocument::HtmlResource, QUrl("/etc/passwd")).isNull());
}

TEST_F(HelpBrowserTest, WebAndMailLinksGoToTheDesktopAndThePageStays) {
  UrlRecorder recorder;
  // "file" has a handler too, so a file link that was wrongly passed on would be recorded here
  // instead of reaching the real desktop.
  for (const char* scheme : {"http", "https", "mailto", "file"}) {
    QDesktopServices::setUrlHandler(scheme, &recorder, "Open");
  }
  const char* links[] = {"http://example.invalid/",
                         "https://example.invalid/help",
                         "mailto:someone@example.invalid",
                         "file:///etc/passwd",
                         "/etc/passwd",
                         "../VELSORA.HLP",
                         "ftp://example.invalid/"};
  for (const char* link : links) {
    SCOPED_TRACE(link);
    browser.setHtml(QStringLiteral("<p><a href='%1'>LINK</a> and the page</p>").arg(link));
    ClickTheFirstLink();
    EXPECT_EQ(browser.toPlainText(), QStringLiteral("LINK and the page"));
    // setHtml leaves the source empty, so an address here would mean that the browser had followed
    // the link itself.
    EXPECT_TRUE(browser.source().isEmpty());
  }
  // The handlers belong to the whole process while recorder is local. They are removed before the
  // ASSERT, which could otherwise leave the test with them still in place.
  for (const char* scheme : {"http", "https", "mailto", "file"}) {
    QDesktopServices::unsetUrlHandler(scheme);
  }
  // Only the first three of the seven links may arrive, in the order they were clicked.
  ASSERT_EQ(recorder.opened.size(), 3u);
  EXPECT_EQ(recorder.opened[0], QUrl(links[0]));
  EXPECT_EQ(recorder.opened[1], QUrl(links[1]));
  EXPECT_EQ(recorder.opened[2], QUrl(links[2]));
}

TEST_F(HelpBrowserTest, APlaceOnThePageIsScrolledTo) {
  QString page = QStringLiteral("<p><a href='#end'>LINK</a></p>");
  // 200 paragraphs are far taller than the 300 pixel window, so the target starts out of sight and
  // reaching it must move the scroll bar.
  for (int i = 0; i < 200; ++i) {
    page += QStringLiteral("<p>line</p>");
  }
  browser.setHtml(page + QStringLiteral("<h2 id='end'>End</h2>"));
  ClickTheFirstLink();
  EXPECT_GT(browser.verticalScrollBar()->value(), 0);
  EXPECT_TRUE(browser.toPlainText().startsWith(QStringLiteral("LINK")));
}

}  // namespace

#include "help_browser_test.moc"
