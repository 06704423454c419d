// Places of controls: the left-aligned packing, client alignment, auto-size and the
// width of labels.
#include <QFontMetrics>
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "vcl/image.h"
#include "vcl/internal/qt_look.h"
#include "vcl/label.h"
#include "vcl/layer_fixture.h"
#include "vcl/win_control.h"

namespace {

using layer_test::ShownFormTest;
using layer_test::SolidPicture;
using vcl::TAlign;
using vcl::TControl;
using vcl::TImage;
using vcl::TPanel;
using vcl::TRect;

// A 190 x 43 panel holding three left-aligned controls given to it out of place order
// (as a description in painting order does), a windowed one among them, and one that
// is not aligned.
class StripTest : public ShownFormTest {
 public:
  // Gives the strip its size before the children join, so they are aligned against a parent
  // already 190 x 43. The children come as far, near, middle, at Left 50, 0 and 20, so creation
  // order and place order differ.
  void SetUp() override {
    ShownFormTest::SetUp();
    strip = new TPanel(form);
    strip->SetParent(form);
    strip->SetBounds(0, 0, 190, 43);
    far = Child(new TImage(form), {50, 0, 10, 43});
    near = Child(new TImage(form), {0, 0, 20, 43});
    middle = Child(new TPanel(form), {20, 0, 30, 43});
    loose = new TImage(form);
    loose->SetParent(strip);
    loose->SetBounds(150, 8, 19, 35);
  }
  // Sets the bounds before the alignment, so that a control has its own Left by the time it is
  // packed. With the alignment first, all three would join without a place to be ordered by.
  TControl* Child(TControl* control, TRect bounds) {
    control->SetParent(strip);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
    control->SetAlign(TAlign::alLeft);
    return control;
  }
  // Lists the places in packing order, the order of PackingCase::lefts, not in the order the
  // controls were made.
  std::vector<int> Lefts() const { return {near->Left(), middle->Left(), far->Left()}; }
  TPanel* strip = nullptr;
  TControl* far = nullptr;
  TControl* near = nullptr;
  TControl* middle = nullptr;
  TImage* loose = nullptr;
};

// One change made to a freshly built strip, and the Left values expected after it.
struct PackingCase {
  const char* name;
  std::function<void(StripTest&)> change;
  std::vector<int> lefts;  // near, middle, far
};

// Each Left is the sum of the visible widths before it: widths 20, 30 and 10 give 0, 20 and 50.
// With near at 25 wide the others move to 25 and 55; with middle at 5 wide far moves to 20 + 5 =
// 25. A hidden middle still reports 20, and far closes up to the same 20. In the last case far is
// sent to Left 0, level with near, and must still come third.
const std::vector<PackingCase> kPackingCases = {
    {"PackedByPlaceNotByOrderGiven", [](StripTest&) {}, {0, 20, 50}},
    {"WiderControlPushesTheLaterOnes", [](StripTest& t) { t.near->SetWidth(25); }, {0, 25, 55}},
    {"NarrowerControlPullsThemBack", [](StripTest& t) { t.middle->SetWidth(5); }, {0, 20, 25}},
    {"HiddenControlTakesNoRoom", [](StripTest& t) { t.middle->SetVisible(false); }, {0, 20, 20}},
    {"ShownAgainTakesItsPlaceBack",
     [](StripTest& t) {
       // With near hidden, middle closes up to 0, so place alone no longer tells which of the two
       // was first; near must still return in front of it.
       t.near->SetVisible(false);
       t.near->SetVisible(true);
     },
     {0, 20, 50}},
    {"MovingOneDoesNotReorderThePacking",
     [](StripTest& t) { t.far->SetBounds(0, 0, 10, 43); },
     {0, 20, 50}},
};

// Runs all cases in one test, rebuilding the fixture by hand for each. The first TearDown drops
// the strip built by the framework, and the framework tears down the last one, so set-ups and
// tear-downs stay paired.
TEST_F(StripTest, PacksLeftAlignedControlsFromTheLeft) {
  for (const PackingCase& c : kPackingCases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.change(*this);
    EXPECT_EQ(Lefts(), c.lefts);
    for (TControl* control : {near, middle, far}) {
      EXPECT_EQ(control->Top(), 0);
      EXPECT_EQ(control->Height(), 43);
    }
    EXPECT_EQ(loose->BoundsRect(), (TRect{150, 8, 19, 35}));
  }
}

// The Top of 5 and height of 10 asked for are overruled by the alignment. When the strip shrinks
// to 30, far follows although nobody touched it.
TEST_F(StripTest, AlignedControlsStayAsTallAsTheParent) {
  near->SetBounds(0, 5, 20, 10);
  EXPECT_EQ(near->BoundsRect(), (TRect{0, 0, 20, 43}));
  strip->SetBounds(0, 0, 190, 30);
  EXPECT_EQ(far->BoundsRect(), (TRect{50, 0, 10, 30}));
}

// Reads the geometry from the Qt widget itself: a place kept only in the control's own fields
// would pass Lefts() and still show the panel at the old spot.
TEST_F(StripTest, WindowedChildsWidgetFollowsItsPlace) {
  near->SetWidth(12);
  EXPECT_EQ(static_cast<TPanel*>(middle)->Handle()->geometry(), QRect(12, 0, 30, 43));
}

// The 30 x 20 picture sets only the width here, as left alignment holds the height at 43. The
// wider near then pushes middle to 30 and far to 30 + 30 = 60.
TEST_F(StripTest, AutoSizedPictureTakesItsSizeButKeepsTheParentsHeight) {
  auto* image = static_cast<TImage*>(near);
  image->SetAutoSize(true);
  image->SetPicture(SolidPicture(30, 20, qRgb(1, 2, 3)));
  EXPECT_EQ(image->BoundsRect(), (TRect{0, 0, 30, 43}));
  EXPECT_EQ(Lefts(), (std::vector<int>{0, 30, 60}));
  // A picture without a size must not collapse the control: it keeps the 30 it had.
  image->SetPicture(SolidPicture(0, 0, qRgb(1, 2, 3)));
  EXPECT_EQ(image->BoundsRect(), (TRect{0, 0, 30, 43}));
}

// Without an alignment nothing overrules the height, so 19 x 35 becomes 7 x 9 and the top left
// corner stays.
TEST_F(StripTest, AutoSizedPictureNotAlignedTakesWidthAndHeight) {
  loose->SetAutoSize(true);
  loose->SetPicture(SolidPicture(7, 9, qRgb(1, 2, 3)));
  EXPECT_EQ(loose->BoundsRect(), (TRect{150, 8, 7, 9}));
}

class ClientAlignTest : public ShownFormTest {};

TEST_F(ClientAlignTest, ClientAlignedPanelFillsTheClientAreaAndFollowsIt) {
  auto* left = new TImage(form);
  left->SetParent(form);
  left->SetBounds(0, 0, 10, 5);
  left->SetAlign(TAlign::alLeft);
  auto* fill = new TPanel(form);
  fill->SetParent(form);
  // Hidden before it is aligned: a client-aligned control must get its bounds even while it isn't
  // shown.
  fill->SetVisible(false);
  fill->SetAlign(TAlign::alClient);
  auto* fixed = new TPanel(form);
  fixed->SetParent(form);
  fixed->SetBounds(5, 48, 55, 24);
  // The client area is 192 x 76 and the left-aligned image takes 10 of its width, which leaves
  // 182. The fixed panel takes no room, although it lies inside the filled area.
  EXPECT_EQ(fill->BoundsRect(), (TRect{10, 0, 182, 76}));
  // The part of the window's height that is not client area. Adding it to the new height makes the
  // client area exactly 100 tall.
  const int bar = form->Handle()->height() - form->ClientHeight();
  form->Handle()->resize(300, bar + 100);
  Settle();
  EXPECT_EQ(form->ClientWidth(), 300);
  EXPECT_EQ(form->ClientHeight(), 100);
  EXPECT_EQ(fill->BoundsRect(), (TRect{10, 0, 290, 100}));
  EXPECT_EQ(left->BoundsRect(), (TRect{0, 0, 10, 100}));
  EXPECT_EQ(fixed->BoundsRect(), (TRect{5, 48, 55, 24}));
}

// The ampersand marks the access key and is not drawn, so the expected width is that of the text
// without it. Widths of 0 and 500 are both overruled, while the height of 16 is kept.
TEST(LabelTest, WidthFollowsTheTextWhateverWidthItIsGiven) {
  vcl::TPanel panel(nullptr);
  auto* label = new vcl::TLabel(&panel);
  label->SetParent(&panel);
  const vcl::TFont font{.Name = "Arial", .Height = -13, .Bold = true, .Color = vcl::clLime};
  label->SetFont(font);
  label->SetBounds(16, 20, 0, 16);
  label->SetCaption("Velsora &1.0");
  const QFontMetrics metrics(vcl::ToQFont(font));
  EXPECT_EQ(label->Width(), metrics.horizontalAdvance(QStringLiteral("Velsora 1.0")));
  EXPECT_EQ(label->Height(), 16);
  label->SetBounds(16, 20, 500, 16);
  EXPECT_EQ(label->Width(), metrics.horizontalAdvance(QStringLiteral("Velsora 1.0")));
}

// A label whose surface was hidden when it got its text is measured when first read;
// a surface painting it before anyone read its width shows all of its text all the same.
TEST(LabelTest, TextSetWhileHiddenIsPaintedWholeWithoutItsWidthRead) {
  const vcl::TFont font{.Name = "Arial", .Height = -13, .Bold = true, .Color = vcl::clLime};
  std::vector<QImage> grabs;
  // The first pass reads the width before painting and gives the reference image; the second
  // paints without reading it.
  for (const bool widthRead : {true, false}) {
    TPanel panel(nullptr);
    panel.SetBounds(0, 0, 200, 24);
    auto* label = new vcl::TLabel(&panel);
    label->SetParent(&panel);
    label->SetFont(font);
    label->SetBounds(4, 4, 0, 16);
    label->SetCaption("by the Velsora authors");
    if (widthRead) {
      EXPECT_GT(label->Width(), 100);
    }
    grabs.push_back(panel.Handle()->grab().toImage());
  }
  EXPECT_EQ(grabs[0], grabs[1]);
}

// A negative Height gives the size of the characters in pixels. QFontInfo reports the font that
// was really matched, not the one asked for, so this needs Liberation Sans on the machine.
TEST(FontTest, ArialOfHeightMinus13IsALiberationSansOf13Pixels) {
  const QFont font = vcl::ToQFont({.Name = "Arial", .Height = -13, .Bold = true});
  const QFontInfo info(font);
  EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(info.pixelSize(), 13);
  EXPECT_TRUE(info.bold());
}

}  // namespace
