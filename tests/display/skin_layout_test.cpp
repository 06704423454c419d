// Skins of other sizes on the digit panel: re-packing, cutting and squeezing, read back
// from the components' places and the panel's pixels.
#include "display/skin_folder_fixture.h"
#include "vcl/controls.h"

namespace {

TEST_F(SkinsTest, AWiderZeroRepacksTheStrip) {
  const QImage zero = Pattern(24, 44);
  Skin("0.BMP", zero);
  Build();
  const std::vector<std::pair<int, int>> wanted = {{0, 6},    {6, 24},  {30, 24},  {54, 10},
                                                   {64, 24},  {88, 24}, {112, 10}, {122, 24},
                                                   {146, 20}, {166, 6}};
  EXPECT_EQ(Packing(), wanted);
  // s0 covers most of l1, and the point the right end of l1 and the left end of l0.
  const expected::Places places = {0, 6, 30, 54, 64, 88, 112, 122, 146, 166};
  expected::DigitPictures zeros;
  zeros.fill(zero);
  ExpectSameImage(Grab(*form->pnDisplay), expected::Strip(places, zeros));
}

TEST_F(SkinsTest, ATallSkinIsCutWhereDrawnAsIsAndSqueezedWhereStretched) {
  const QImage zero = Pattern(20, 50);
  Skin("0.BMP", zero);
  Build();
  expected::DigitPictures zeros;
  zeros.fill(zero);
  ExpectSameImage(Grab(*form->pnDisplay), expected::Strip(expected::kBuiltInPlaces, zeros));
}

TEST_F(SkinsTest, AnEmptyFileBlanksItsDigitAndKeepsTheWidth) {
  folder.Write("7.BMP", {});
  Build();
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(form->i7->Picture().Empty());
  Show("77:77:77.77");
  EXPECT_EQ(Packing()[1], std::make_pair(6, 20));
  expected::DigitPictures blanks;  // null images paint nothing
  ExpectSameImage(Grab(*form->pnDisplay), expected::Strip(expected::kBuiltInPlaces, blanks));
}

TEST_F(SkinsTest, DigitsOfOtherWidthsRepackWhenTheyChange) {
  Skin("1.BMP", Pattern(12, 44));
  Build();
  Show("11:11:11.11");
  const std::vector<std::pair<int, int>> ones = {{0, 6},   {6, 12},  {18, 12}, {30, 10}, {40, 12},
                                                 {52, 12}, {64, 10}, {74, 12}, {86, 20}, {106, 6}};
  EXPECT_EQ(Packing(), ones);
  Show("10:11:11.11");
  EXPECT_EQ(Packing()[2], std::make_pair(18, 20));
  EXPECT_EQ(Packing()[3], std::make_pair(38, 10));
  EXPECT_EQ(form->l1->BoundsRect(), (TRect{150, 8, 19, 35}));
}

}  // namespace
