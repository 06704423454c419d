// The application object: the dispatch point and its error box, the help command,
// the title, and the message loop that ends with the main window.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/fake_services.h"
#include "vcl/application.h"
#include "vcl/forms.h"
#include "vcl/services.h"
#include "vcl/timer.h"

namespace {

using vcl::Application;

class DispatchTest : public ::testing::Test {
 protected:
  vcl::PlatformServices Fakes() {
    vcl::PlatformServices fakes = RecordingErrorBoxes(boxes);
    fakes.helpEngine = [this](const std::string& file, int command, std::int32_t data) {
      help.push_back(file + " " + std::to_string(command) + " " + std::to_string(data));
    };
    return fakes;
  }
  // The title lives in the one Application object and would leak into later tests. The body runs
  // before the members are destroyed, so savedTitle still holds its text here.
  ~DispatchTest() override { Application->SetTitle(savedTitle); }
  std::vector<ErrorBox> boxes;
  std::vector<std::string> help;
  std::string savedTitle = Application->Title();
  // Declared last on purpose: the fakes write into boxes and help, so these must exist before the
  // fakes take effect and must outlive them. Members are destroyed in reverse order, which takes
  // the fakes out first.
  vcl::ScopedServices scoped{Fakes()};
};

TEST_F(DispatchTest, ErrorEndsTheHandlerAndShowsTheBoxUnderTheTitle) {
  Application->SetTitle("Velsora 1.0");
  bool rest = false;
  Application->Dispatch([&] {
    throw vcl::EInvalidGraphic();
    // Not reached, because the throw unwinds the handler; rest staying false proves that Dispatch
    // does not resume it.
    rest = true;
  });
  EXPECT_FALSE(rest);
  EXPECT_EQ(boxes, (std::vector<ErrorBox>{{"Velsora 1.0", "Bitmap image is not valid."}}));
}

TEST_F(DispatchTest, CaptionIsTheTitleCutTo63Characters) {
  const std::string sixtyThree(63, 'x');
  // The limit is tested from both sides: 63 characters pass whole, 64 lose the last one, and 255
  // shrink to 63. An empty title gives an empty caption.
  const std::vector<std::pair<std::string, std::string>> titles = {
      {"", ""},
      {sixtyThree, sixtyThree},
      {sixtyThree + "y", sixtyThree},
      {std::string(255, 'z'), std::string(63, 'z')}};
  for (const auto& [title, caption] : titles) {
    Application->SetTitle(title);
    Application->Dispatch([] { throw vcl::EInvalidCast(); });
    // The boxes pile up over the loop, so only the last one belongs to this title.
    EXPECT_EQ(boxes.back(), (ErrorBox{caption, "Invalid class typecast."}));
  }
}

TEST_F(DispatchTest, AnyOtherErrorStopsAtTheDispatchPointToo) {
  Application->Dispatch([] { throw std::out_of_range("Index out of range"); });
  // The exception text has no full stop but the box text does, so one is added on the way.
  EXPECT_EQ(boxes.back().message, "Index out of range.");
  // An int is no std::exception and carries no text, so a fixed message is shown.
  EXPECT_NO_THROW(Application->Dispatch([] { throw 42; }));
  EXPECT_EQ(boxes.back().message, "Unexpected error.");
  // Starts from the services now in force, so that only the error box is replaced. This inner
  // scope ends with the test body, before the fixture's own scope does.
  vcl::PlatformServices failing = vcl::Services();
  failing.errorBox = [](const std::string&, const std::string&) { throw std::bad_alloc(); };
  vcl::ScopedServices failingBox(failing);
  // Here showing the box fails in turn, and that second error must not leave Dispatch either.
  EXPECT_NO_THROW(Application->Dispatch([] { throw vcl::EInvalidCast(); }));
}

TEST_F(DispatchTest, HandlerWithoutErrorShowsNoBox) {
  int runs = 0;
  Application->Dispatch([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DispatchTest, HelpCommandGoesToTheHelpEngineWithTheHelpFile) {
  Application->SetHelpFile("VELSORA.HLP");
  Application->HelpCommand(3, 0);
  Application->HelpCommand(1, -7);
  EXPECT_EQ(help, (std::vector<std::string>{"VELSORA.HLP 3 0", "VELSORA.HLP 1 -7"}));
}

TEST(ApplicationTest, FirstFormMadeIsTheMainOneUntilItIsFreed) {
  // Stops at once if an earlier test left a main form behind, since the form made below would then
  // not become the main one.
  ASSERT_EQ(Application->MainForm(), nullptr);
  auto* first = new vcl::TForm(Application);
  vcl::TForm second(nullptr);
  EXPECT_EQ(Application->MainForm(), first);
  // The second form is still alive at this point but does not move up: the main form becomes null.
  delete first;
  EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(ApplicationTest, MessageLoopEndsWithZeroWhenTheMainWindowCloses) {
  vcl::TForm form(nullptr);
  Application->SetMainForm(&form);
  vcl::TForm other(nullptr);  // a second window shown does not keep the loop going
  form.Show();
  other.Show();
  // The timer can fire only once Run processes events, so the close happens inside the loop and
  // not before it.
  QTimer::singleShot(0, [&] { form.Close(); });
  EXPECT_EQ(Application->Run(), 0);
  EXPECT_FALSE(form.Visible());
  // The form is a local variable, so Application must let go of its address before it is
  // destroyed.
  Application->SetMainForm(nullptr);
}

TEST(ErrorBoxTest, RealBoxIsModalWithStopIconAndOkWhileTicksGoOn) {
  vcl::TComponent owner(nullptr);
  auto* timer = new vcl::TTimer(&owner);
  timer->SetInterval(1);
  int ticks = 0;
  QMessageBox* seen = nullptr;
  // errorBox does not return while the box is open, so this handler is where the box can be
  // examined and closed. It is called only because the box's own event loop still delivers timer
  // ticks.
  timer->OnTimer = [&](vcl::TObject*) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Only ticks that find the box open are counted. The third one does the checks, and later ones
    // no longer equal 3, so the checks and the click happen once.
    if (box != nullptr && ++ticks == 3) {
      seen = box;
      EXPECT_EQ(box->windowTitle(), QStringLiteral("Velsora 1.0"));
      EXPECT_EQ(box->text(), QStringLiteral("Not enough timers available."));
      EXPECT_EQ(box->icon(), QMessageBox::Critical);
      EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
      // The click ends the modal loop, which lets the errorBox call below return.
      box->button(QMessageBox::Ok)->click();
    }
  };
  timer->SetEnabled(true);
  vcl::RealServices().errorBox("Velsora 1.0", "Not enough timers available.");
  EXPECT_NE(seen, nullptr);
}

}  // namespace
