#pragma once
// Skin-file tests: a fresh directory made current before the window is built, real
// bitmap files written into it, and the error box replaced to collect its messages.

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Unit1.h"
#include "artwork/expected_artwork.h"
#include "display/expected_strip.h"
#include "support/bitmap_writer.h"
#include "support/fake_services.h"
#include "support/temporary_directory.h"
#include "vcl/application.h"
#include "vcl/image.h"
#include "vcl/services.h"

// A picture whose every row and column differs, so a dropped or repeated one shows.
inline QImage Pattern(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.setPixel(x, y, qRgb(200 - 5 * x, 4 * y, 255 - 3 * x));
    }
  }
  return image;
}

inline std::vector<std::uint8_t> BitmapFileOf(const QImage& image, bool coreHeader = false) {
  bitmap_writer::Bitmap bitmap;
  bitmap.width = image.width();
  bitmap.height = image.height();
  bitmap.coreHeader = coreHeader;
  bitmap.pixel = [image](int x, int y) {
    return static_cast<std::uint32_t>(image.pixel(x, y) & 0xFFFFFF);
  };
  return bitmap_writer::Write(bitmap);
}

class SkinsTest : public ::testing::Test {
 protected:
  void SetUp() override { fakeErrorBox.emplace(RecordingErrorMessages(errors)); }
  void TearDown() override {
    delete form;
    MainForm = nullptr;
  }
  void Skin(const std::string& name, const QImage& image) {
    folder.Write(name, BitmapFileOf(image));
  }
  void Build() { form = new TMainForm(vcl::Application); }
  void Show(const char* text) {
    DisplayText = text;
    form->ShowDigits(nullptr);
  }
  std::array<TImage*, 10> Holders() const {
    return {form->i0, form->i1, form->i2, form->i3, form->i4,
            form->i5, form->i6, form->i7, form->i8, form->i9};
  }
  // The holder of d shows the built-in d.
  void ExpectBuiltIn(int d) {
    SCOPED_TRACE(testing::Message() << "holder " << d);
    ExpectSameImage(PixelsOf(Holders()[d]->Picture()), expected::Digit(d));
  }
  // Left edge and width of each packed component, Image2 to imDot.
  std::vector<std::pair<int, int>> Packing() const {
    std::vector<std::pair<int, int>> packing;
    for (const TImage* image : {form->Image2, form->h1, form->h0, form->imCol1, form->m1, form->m0,
                                form->imCol2, form->s1, form->s0, form->imDot}) {
      EXPECT_EQ(image->Top(), 0);
      EXPECT_EQ(image->Height(), 43);
      packing.emplace_back(image->Left(), image->Width());
    }
    return packing;
  }

  TemporaryDirectory folder;  // current before the window is built
  std::optional<vcl::ScopedServices> fakeErrorBox;
  std::vector<std::string> errors;
  TMainForm* form = nullptr;
};
