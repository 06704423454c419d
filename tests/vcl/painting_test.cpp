// What the surfaces show: stacking of window-like controls, the painting order of
// graphic ones, natural and stretched pictures, and the repaints that changes cause.
#include <QPaintEvent>
#include <QPixmap>
#include <functional>
#include <vector>

#include "vcl/image.h"
#include "vcl/layer_fixture.h"
#include "vcl/paint_batch.h"
#include "vcl/win_control.h"

namespace {

using layer_test::EventCounter;
using layer_test::ShownFormTest;
using layer_test::SolidPicture;
using vcl::TImage;
using vcl::TPanel;

// Colours as read back from grabbed images. The TColor literals in this file have red in the high
// byte too: 0xFF0000 is expected to show as kRed and 0x0000FF as kBlue.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kBlack = qRgb(0, 0, 0);

class PaintingTest : public ShownFormTest {
 public:
  // The black panel is the background for most tests, so a kBlack pixel means that no picture was
  // drawn there.
  void SetUp() override {
    ShownFormTest::SetUp();
    panel = Panel(form, {0, 0, 100, 40}, vcl::clBlack);
  }
  // The form owns the panel even when parent is null, so a test can make panels first and choose
  // later in which order they join.
  TPanel* Panel(vcl::TWinControl* parent, vcl::TRect bounds, vcl::TColor colour) {
    auto* p = new TPanel(form);
    p->SetParent(parent);
    p->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    p->SetColor(colour);
    return p;
  }
  // Box and picture size are given separately, so a picture may be smaller or larger than its box.
  TImage* Image(vcl::TRect bounds, const vcl::TPicture& picture) {
    auto* image = new TImage(form);
    image->SetParent(panel);
    image->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    image->SetPicture(picture);
    return image;
  }
  // Renders the widget and its children anew on each call. That is a paint of its own, so a test
  // that records paints must check its record before it calls this.
  static QRgb Pixel(QWidget* widget, int x, int y) { return widget->grab().toImage().pixel(x, y); }
  TPanel* panel = nullptr;
};

// Column 5 holds only the red picture and column 15 both, so green wins there. The point (14, 2)
// is also under the small panel, which covers columns 12 to 16 and wins over both. Column 40 holds
// none of them.
TEST_F(PaintingTest, LaterGraphicControlsPaintOverEarlierOnesAndUnderWindowedOnes) {
  Panel(panel, {12, 0, 5, 5}, 0x0000FF);  // made before the pictures, still above them
  Image({0, 0, 20, 20}, SolidPicture(20, 20, kRed));
  Image({10, 0, 20, 20}, SolidPicture(20, 20, kGreen));
  QWidget* surface = panel->Handle();
  EXPECT_EQ(Pixel(surface, 5, 10), kRed);
  EXPECT_EQ(Pixel(surface, 15, 10), kGreen);
  EXPECT_EQ(Pixel(surface, 14, 2), kBlue);
  EXPECT_EQ(Pixel(surface, 40, 10), kBlack);
}

// The panels overlap in columns 20 to 49 and join in reverse order. At x = 30 the one made later
// must still be on top; x = 10 belongs to the earlier one alone.
TEST_F(PaintingTest, WindowedControlsStackInCreationOrderWhateverOrderTheyJoin) {
  TPanel* earlier = Panel(nullptr, {0, 0, 50, 30}, 0xFF0000);
  TPanel* later = Panel(nullptr, {20, 0, 50, 30}, 0x00FF00);
  later->SetParent(form);
  earlier->SetParent(form);
  EXPECT_EQ(Pixel(form->ClientHandle(), 30, 10), kGreen);
  EXPECT_EQ(Pixel(form->ClientHandle(), 10, 10), kRed);
}

// The 4 x 4 picture ends at (3, 3), so (6, 6) is inside its box but shows the panel. The 30 x 30
// picture is cut at (29, 9), the last pixel of its box; the points right of and below the box stay
// black.
TEST_F(PaintingTest, NaturalSizePictureIsDrawnFromTheTopLeftAndCutToTheBox) {
  Image({0, 0, 10, 10}, SolidPicture(4, 4, kRed));
  Image({20, 0, 10, 10}, SolidPicture(30, 30, kGreen));
  QWidget* surface = panel->Handle();
  EXPECT_EQ(Pixel(surface, 3, 3), kRed);
  EXPECT_EQ(Pixel(surface, 6, 6), kBlack);
  EXPECT_EQ(Pixel(surface, 29, 9), kGreen);
  EXPECT_EQ(Pixel(surface, 31, 9), kBlack);
  EXPECT_EQ(Pixel(surface, 25, 11), kBlack);
}

TEST_F(PaintingTest, StretchedPictureKeepsWholeColumnsWithoutBlending) {
  QImage halves(2, 1, QImage::Format_RGB32);
  halves.setPixel(0, 0, kRed);
  halves.setPixel(1, 0, kBlue);
  TImage* image =
      Image({10, 5, 20, 10}, vcl::TPicture(std::make_shared<const vcl::BitmapData>(halves)));
  image->SetStretch(true);
  QWidget* surface = panel->Handle();
  for (int x = 10; x < 30; ++x) {
    EXPECT_EQ(Pixel(surface, x, 9), x < 20 ? kRed : kBlue) << x;
  }
  EXPECT_EQ(Pixel(surface, 15, 15), kBlack);
}

// Records the area of every paint of a widget.
class PaintSpy : public QObject {
 public:
  explicit PaintSpy(QWidget* widget) { widget->installEventFilter(this); }
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      // Paints are added up as areas in the widget's coordinates, so painting the same spot twice
      // does not show.
      painted += static_cast<QPaintEvent*>(event)->region();
    }
    // The event goes on to the widget, which still paints itself.
    return false;
  }
};

// The first Settle lets the paints caused by making the images pass before the spy starts to
// listen. The pixel is read only after the recorded area is checked.
TEST_F(PaintingTest, NewPictureRepaintsOnlyThatImagesRectangle) {
  Image({0, 0, 20, 20}, SolidPicture(20, 20, kRed));
  TImage* changed = Image({30, 5, 20, 20}, SolidPicture(20, 20, kRed));
  Settle();
  PaintSpy spy(panel->Handle());
  changed->SetPicture(SolidPicture(20, 20, kGreen));
  Settle();
  EXPECT_EQ(spy.painted, QRegion(30, 5, 20, 20));
  EXPECT_EQ(Pixel(panel->Handle(), 35, 10), kGreen);
}

// Changes gathered in batches, one nested in the other, in no order, touching,
// overlapping and on different bands, more of them than a batch holds: the repaint is
// still exactly the changed images, each showing its new picture.
TEST_F(PaintingTest, PaintBatchRepaintsExactlyTheImagesChangedInIt) {
  // The boxes are not all as tall as the 8 x 20 pictures: the one at (8, 0) is 25 tall, and its
  // whole box is expected to be repainted. It touches the box at (0, 0) and overlaps those at (12,
  // 0), (14, 0) and (4, 20).
  const std::vector<vcl::TRect> changedAreas = {{60, 0, 8, 10}, {0, 0, 8, 10},  {8, 0, 8, 25},
                                                {12, 0, 8, 10}, {14, 0, 8, 10}, {4, 20, 8, 10},
                                                {30, 5, 8, 20}, {90, 30, 8, 8}, {40, 0, 8, 10},
                                                {70, 0, 8, 10}, {80, 0, 8, 10}, {50, 30, 8, 8}};
  std::vector<TImage*> images;
  for (const vcl::TRect& area : changedAreas) {
    images.push_back(Image(area, SolidPicture(8, 20, kRed)));
  }
  Image({20, 30, 8, 8}, SolidPicture(8, 8, kRed));  // unchanged
  Settle();
  PaintSpy spy(panel->Handle());
  {
    // The inner block ends the batch before Settle, so the gathered areas have been handed over by
    // the time paints are awaited.
    const vcl::TPaintBatch outer(*panel);
    for (std::size_t i = 0; i < images.size(); ++i) {
      if (i == 3) {
        // This batch ends while the outer one is still open, and more changes follow it; neither
        // its own area nor the later ones may be lost.
        const vcl::TPaintBatch inner(*panel);
        images[i]->SetPicture(SolidPicture(8, 20, kGreen));
      } else {
        images[i]->SetPicture(SolidPicture(8, 20, kGreen));
      }
    }
  }
  Settle();
  QRegion expected;
  for (const vcl::TRect& area : changedAreas) {
    expected += QRect(area.Left, area.Top, area.Width, area.Height);
  }
  EXPECT_EQ(spy.painted, expected);
  for (const vcl::TRect& area : changedAreas) {  // grabbing paints all: checked last
    // Samples the last column of each box, where an area cut short by its neighbour would show the
    // old red.
    EXPECT_EQ(Pixel(panel->Handle(), area.Left + area.Width - 1, area.Top + 2), kGreen);
  }
}

// Two calls of one setter: setSame passes the value the control already holds, setOther a
// different one.
struct SetterCase {
  const char* name;
  std::function<void(PaintingTest&, TImage&, TPanel&)> setSame;
  std::function<void(PaintingTest&, TImage&, TPanel&)> setOther;
};

// The setSame values repeat what the test below gives its controls, such as bounds of (0, 0, 20,
// 20) for the image and white for the inner panel. Change one and the other must follow, or the
// setter makes a real change.
const std::vector<SetterCase> kSetterCases = {
    {"Visible", [](auto&, TImage& i, TPanel&) { i.SetVisible(true); },
     [](auto&, TImage& i, TPanel&) { i.SetVisible(false); }},
    {"Enabled", [](auto&, TImage&, TPanel& p) { p.SetEnabled(true); },
     [](auto&, TImage&, TPanel& p) { p.SetEnabled(false); }},
    {"Bounds", [](auto&, TImage& i, TPanel&) { i.SetBounds(0, 0, 20, 20); },
     [](auto&, TImage& i, TPanel&) { i.SetBounds(1, 0, 20, 20); }},
    {"PanelBounds", [](auto&, TImage&, TPanel& p) { p.SetBounds(50, 0, 30, 30); },
     [](auto&, TImage&, TPanel& p) { p.SetBounds(50, 0, 31, 30); }},
    {"Color", [](auto&, TImage&, TPanel& p) { p.SetColor(vcl::clWhite); },
     [](auto&, TImage&, TPanel& p) { p.SetColor(vcl::clBlack); }},
    {"Stretch", [](auto&, TImage& i, TPanel&) { i.SetStretch(false); },
     [](auto&, TImage& i, TPanel&) { i.SetStretch(true); }},
    {"Parent", [](PaintingTest& t, TImage& i, TPanel&) { i.SetParent(t.panel); },
     [](PaintingTest& t, TImage& i, TPanel&) { i.SetParent(t.form); }},
    {"Align", [](auto&, TImage& i, TPanel&) { i.SetAlign(vcl::TAlign::alNone); },
     [](auto&, TImage& i, TPanel&) { i.SetAlign(vcl::TAlign::alLeft); }},
};

TEST_F(PaintingTest, SettingTheValueAlreadyHeldRepaintsNothingAndSendsNoEvent) {
  for (const SetterCase& c : kSetterCases) {
    SCOPED_TRACE(c.name);
    TImage* image = Image({0, 0, 20, 20}, SolidPicture(20, 20, kRed));
    TPanel* inner = Panel(panel, {50, 0, 30, 30}, vcl::clWhite);
    Settle();
    EventCounter events;
    // Watches the form's client widget, the panel and the inner panel, since a needless update may
    // reach a parent as well as the control itself.
    for (QWidget* widget : {form->ClientHandle(), panel->Handle(), inner->Handle()}) {
      events.Watch(widget);
    }
    c.setSame(*this, *image, *inner);
    Settle();
    EXPECT_EQ(events.Total(), 0);
    c.setOther(*this, *image, *inner);
    Settle();
    // Shows that the same setter does cause a paint when the value differs, so the zero above is
    // not due to a deaf counter.
    EXPECT_GT(events.Count(QEvent::Paint), 0);
    // Both are removed, so that the next case starts from a bare panel and not from controls that
    // setOther has altered.
    delete image;
    delete inner;
  }
}

}  // namespace
