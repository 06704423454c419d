// The application title as the X11 icon name of the main window, apart from its
// title, read back by another X client.
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "vcl/forms.h"

namespace {

using vcl::Application;

// The properties as `xprop` prints them: name(type) = value.
std::map<std::string, std::string> Properties(const QWidget& window) {
  // Asks a separate process, so the answer is what the X server holds and not what Qt remembers.
  QProcess xprop;
  xprop.start(
      QStringLiteral("xprop"),
      {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("WM_ICON_NAME"),
       QStringLiteral("_NET_WM_ICON_NAME"), QStringLiteral("WM_NAME")});
  EXPECT_TRUE(xprop.waitForFinished());
  std::map<std::string, std::string> properties;
  for (const QByteArray& line : xprop.readAllStandardOutput().split('\n')) {
    const qsizetype equals = line.indexOf(" = ");
    // A line such as WM_NAME(STRING) = "Velsora 1.0" is split at the first " = ", and the value
    // keeps its quotation marks. A property that is not set is printed without " = " and so gets
    // no entry.
    if (equals > 0) {
      properties[line.left(equals).toStdString()] = line.mid(equals + 3).toStdString();
    }
  }
  return properties;
}

void SetX11Property(const QWidget& window, const char* name, const char* value) {
  // Waits until xprop has ended, so the property is changed by the time this returns.
  QProcess::execute(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("-set"),
                     QString::fromLatin1(name), QString::fromLatin1(value)});
}

class IconNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window id means something to xprop only when Qt runs on X11.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    form.SetCaption("Velsora 1.0");
    form.SetClientSize(192, 76);
    // The title goes to the main window, so the tests need this form to be it. That holds only if
    // no earlier test left a main form behind.
    ASSERT_EQ(Application->MainForm(), &form);
  }
  void TearDown() override { Application->SetTitle(saved); }
  void Show() {
    form.Show();
    // The properties are read only after the window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Handle()));
  }
  void ExpectIconName(const std::string& quoted) {
    const auto properties = Properties(*form.Handle());
    // The icon name is kept in an old and a UTF-8 property, and both must match. at() throws when
    // one is missing, which fails the test.
    EXPECT_EQ(properties.at("WM_ICON_NAME(STRING)"), quoted);
    EXPECT_EQ(properties.at("_NET_WM_ICON_NAME(UTF8_STRING)"), quoted);
    EXPECT_EQ(properties.at("WM_NAME(STRING)"), "\"Velsora 1.0\"");
  }
  std::string saved = Application->Title();
  vcl::TForm form{nullptr};
};

TEST_F(IconNameTest, TitleIsTheIconNameAtOnceAndTheCaptionStaysTheWindowTitle) {
  Show();
  Application->SetTitle("00:00:01.23");
  ExpectIconName("\"00:00:01.23\"");
  Application->SetTitle("");
  ExpectIconName("");  // xprop prints an empty text as nothing at all
}

TEST_F(IconNameTest, TitleSetBeforeTheWindowExistsIsWrittenWhenItIsShown) {
  // The form object exists already but has not been shown, so the title has to be kept until then.
  Application->SetTitle("Velsora 1.0");
  Show();
  ExpectIconName("\"Velsora 1.0\"");
}

TEST_F(IconNameTest, EveryCallWritesTheIconNameAnew) {
  Show();
  Application->SetTitle("Velsora 1.0");
  // Another client overwrites the property without the application knowing. Setting the same title
  // again must still write it, so an equal title may not be skipped as unchanged.
  SetX11Property(*form.Handle(), "WM_ICON_NAME", "changed elsewhere");
  Application->SetTitle("Velsora 1.0");
  ExpectIconName("\"Velsora 1.0\"");
}

}  // namespace
