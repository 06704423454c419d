#pragma once
// Helpers for the platform layer's tests: pictures of one colour, a counter of the Qt
// events a widget receives, and a shown form to put controls on.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QTest>
#include <QWidget>
#include <map>
#include <memory>

#include "vcl/application.h"
#include "vcl/forms.h"
#include "vcl/internal/bitmap_data.h"

namespace layer_test {

inline vcl::TPicture SolidPicture(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return vcl::TPicture(std::make_shared<const vcl::BitmapData>(image));
}

// Counts the events of each type that the watched objects receive.
class EventCounter : public QObject {
 public:
  void Watch(QObject* object) { object->installEventFilter(this); }
  int Count(QEvent::Type type) const {
    const auto found = counts_.find(type);
    return found == counts_.end() ? 0 : found->second;
  }
  int Total() const {
    int total = 0;
    for (const auto& [type, count] : counts_) {
      total += count;
    }
    return total;
  }
  void Reset() { counts_.clear(); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    ++counts_[event->type()];
    return false;
  }

 private:
  std::map<QEvent::Type, int> counts_;
};

// A form with a 192 x 76 client area, shown (on the offscreen platform unless told
// otherwise) and freed after the test.
class ShownFormTest : public ::testing::Test {
 public:
  void SetUp() override {
    form = new vcl::TForm(vcl::Application);
    form->SetClientSize(192, 76);
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Handle()));
  }
  void TearDown() override { delete form; }
  // Lets every pending paint and posted event through.
  static void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  vcl::TForm* form = nullptr;
};

}  // namespace layer_test
