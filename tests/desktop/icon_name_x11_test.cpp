// The application title as the X11 icon name of the main window, apart from its
// title, read back by another X client.
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/x11.h"
#include "vcl/application.h"
#include "vcl/clock.h"
#include "vcl/forms.h"

namespace {

using vcl::Application;

// The properties as `xprop` prints them: name(type) = value.
std::map<std::string, std::string> Properties(const QWidget& window) {
  QProcess xprop;
  xprop.start(
      QStringLiteral("xprop"),
      {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("WM_ICON_NAME"),
       QStringLiteral("_NET_WM_ICON_NAME"), QStringLiteral("WM_NAME")});
  EXPECT_TRUE(xprop.waitForFinished());
  std::map<std::string, std::string> properties;
  for (const QByteArray& line : xprop.readAllStandardOutput().split('\n')) {
    const qsizetype equals = line.indexOf(" = ");
    if (equals > 0) {
      properties[line.left(equals).toStdString()] = line.mid(equals + 3).toStdString();
    }
  }
  return properties;
}

void SetX11Property(const QWidget& window, const char* name, const char* value) {
  QProcess::execute(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("-set"),
                     QString::fromLatin1(name), QString::fromLatin1(value)});
}

class IconNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    form.SetCaption("Velsora 1.0");
    form.SetClientSize(192, 76);
    ASSERT_EQ(Application->MainForm(), &form);
  }
  void TearDown() override { Application->SetTitle(saved); }
  void Show() {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Handle()));
  }
  void ExpectIconName(const std::string& quoted) {
    const auto properties = Properties(*form.Handle());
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
  Application->SetTitle("Velsora 1.0");
  Show();
  ExpectIconName("\"Velsora 1.0\"");
}

TEST_F(IconNameTest, EveryCallWritesTheIconNameAnew) {
  Show();
  Application->SetTitle("Velsora 1.0");
  SetX11Property(*form.Handle(), "WM_ICON_NAME", "changed elsewhere");
  Application->SetTitle("Velsora 1.0");
  ExpectIconName("\"Velsora 1.0\"");
}

// While minimised, the window's name (what a taskbar shows) is the title without the
// clock text's trailing separator and blanks, and the caption when nothing is left; the
// icon name keeps the title as it is.
TEST_F(IconNameTest, MinimisedNameIsTheTitleTrimmedAndNeverEmpty) {
  struct Row {
    const char* title;
    char separator;
    const char* name;
  };
  const Row rows[] = {
      {"01:00:35:  ", ':', "01:00:35"},     // the clock text
      {"", ':', "Velsora 1.0"},             // the alarm clock's flash
      {"00:00:01.23", ':', "00:00:01.23"},  // a count keeps its hundredths
      {"88:88:88:88", ':', "88:88:88:88"},  // a countdown's flash
      {"01.00.35.  ", '.', "01.00.35"},     // a locale's point
      {"01:00:35:  ", '.', "01:00:35:"},    // only the locale's separator goes
      {"  ", ':', "Velsora 1.0"},           // blanks alone
      {"Velsora 1.0", ':', "Velsora 1.0"},  // the title at rest
  };
  Show();
  form.Handle()->showMinimized();
  ASSERT_TRUE(form.Handle()->isMinimized());
  const char saved = vcl::TimeSeparator;
  for (const Row& row : rows) {
    vcl::TimeSeparator = row.separator;
    Application->SetTitle(row.title);
    const auto properties = Properties(*form.Handle());
    const std::string quotedTitle = std::string("\"") + row.title + "\"";
    EXPECT_EQ(properties.at("WM_NAME(STRING)"), std::string("\"") + row.name + "\"") << row.title;
    if (*row.title != '\0') {  // xprop prints an empty text as nothing at all
      EXPECT_EQ(properties.at("WM_ICON_NAME(STRING)"), quotedTitle);
    }
  }
  vcl::TimeSeparator = saved;
}

// A window manager listens for the icon name's changes; a spying client stands for it.
TEST_F(IconNameTest, OtherClientsSeeEveryWrite) {
  Show();
  QProcess spy;
  spy.start(QStringLiteral("xprop"),
            {QStringLiteral("-spy"), QStringLiteral("-id"), QString::number(form.Handle()->winId()),
             QStringLiteral("WM_ICON_NAME")});
  // xprop prints its first reading before it listens: write until it reports a change,
  // a second line.
  QByteArray seen;
  for (int i = 0; i < 100 && seen.count('\n') < 2; ++i) {
    Application->SetTitle("listening");
    spy.waitForReadyRead(100);
    seen += spy.readAll();
  }
  ASSERT_GE(seen.count('\n'), 2) << seen.toStdString();
  for (const char* title : {"00:00:00.20", "00:00:00.40"}) {
    Application->SetTitle(title);
    const QByteArray expected = QByteArray("\"") + title + "\"";
    while (!seen.contains(expected) && spy.waitForReadyRead(5000)) {
      seen += spy.readAll();
    }
    EXPECT_TRUE(seen.contains(expected)) << title << " not seen in: " << seen.toStdString();
  }
  spy.kill();
  spy.waitForFinished();
}

// The property changes of the program's windows that reach the program.
class PropertyChanges : public QAbstractNativeEventFilter {
 public:
  explicit PropertyChanges(xcb_window_t window) : window_(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~PropertyChanges() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (type == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
      const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
      if (change->window == window_) {
        atoms.push_back(change->atom);
      }
    }
    return false;
  }
  std::vector<xcb_atom_t> atoms;

 private:
  xcb_window_t window_;
};

// Writing the icon name at every tick must not wake the program with its own echo, yet
// the program must go on hearing the changes other clients make (a window manager's).
TEST_F(IconNameTest, ItsOwnWritesDoNotComeBackButOtherChangesDo) {
  Show();
  xcb_connection_t* connection = desktop::X11Connection();
  const xcb_atom_t other = desktop::InternAtom(connection, "_VELSORA_TEST_OTHER");
  PropertyChanges changes(static_cast<xcb_window_t>(form.Handle()->winId()));
  for (const char* title : {"00:00:00.20", "00:00:00.40", "00:00:00.60"}) {
    Application->SetTitle(title);
  }
  QProcess::execute(
      QStringLiteral("xprop"),
      {QStringLiteral("-id"), QString::number(form.Handle()->winId()), QStringLiteral("-f"),
       QStringLiteral("_VELSORA_TEST_OTHER"), QStringLiteral("8s"), QStringLiteral("-set"),
       QStringLiteral("_VELSORA_TEST_OTHER"), QStringLiteral("1")});
  // The server sends events in order: once the other client's change is in, an echo of
  // the writes before it would be in too.
  const auto otherHeard = [&] {
    return std::find(changes.atoms.begin(), changes.atoms.end(), other) != changes.atoms.end();
  };
  for (int i = 0; i < 100 && !otherHeard(); ++i) {
    QTest::qWait(20);
  }
  // Qt may still be writing properties of its own on the new window (its user time);
  // only the names written here and the other client's property are in question.
  const xcb_atom_t netIconName = desktop::InternAtom(connection, "_NET_WM_ICON_NAME");
  std::vector<xcb_atom_t> inQuestion;
  std::copy_if(changes.atoms.begin(), changes.atoms.end(), std::back_inserter(inQuestion),
               [&](xcb_atom_t atom) {
                 return atom == XCB_ATOM_WM_ICON_NAME || atom == netIconName || atom == other;
               });
  EXPECT_EQ(inQuestion, std::vector<xcb_atom_t>{other}) << "_NET_WM_ICON_NAME is " << netIconName;
  ExpectIconName("\"00:00:00.60\"");
}

}  // namespace
