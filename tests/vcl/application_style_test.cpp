// The application's style is Fusion with no gap between the menu bar's items; its
// standard icons, made only when first used, are Fusion's own in every use.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <memory>

#include "vcl/internal/application_style.h"

namespace {

// Compares the application's style with a plain Fusion style made beside it, so the expected
// values come from the installed Qt and not from stored images or numbers. Each test gets a fresh
// pair, owned by the fixture, and may therefore destroy its style early. Icons are compared both
// as pixmaps asked for directly and as painted into an image, since those are separate ways
// through an icon.
class ApplicationStyleTest : public testing::Test {
 protected:
  std::unique_ptr<QStyle> style{vcl::NewApplicationStyle()};
  std::unique_ptr<QStyle> fusion{QStyleFactory::create(QStringLiteral("Fusion"))};
};

QImage Painted(const QIcon& icon, QIcon::Mode mode) {
  QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels; without the fill two equal icons could compare as
  // different.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // The rectangle is off the origin and not square, so a wrong offset or centring shows up in the
  // comparison.
  icon.paint(&painter, QRect(2, 3, 35, 30), Qt::AlignCenter, mode);
  return image;
}

TEST_F(ApplicationStyleTest, StandardIconsAreFusionsOwn) {
  for (const QStyle::StandardPixmap which :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
        QStyle::SP_MessageBoxCritical, QStyle::SP_TitleBarCloseButton}) {
    SCOPED_TRACE(which);
    const QIcon icon = style->standardIcon(which);
    const QIcon expected = fusion->standardIcon(which);
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
      for (const qreal ratio : {1.0, 2.0}) {
        for (const int size : {8, 16, 32}) {
          const QPixmap pixmap = icon.pixmap(QSize(size, size), ratio, mode);
          const QPixmap fusions = expected.pixmap(QSize(size, size), ratio, mode);
          EXPECT_FALSE(pixmap.isNull());
          EXPECT_EQ(pixmap.devicePixelRatio(), fusions.devicePixelRatio());
          EXPECT_EQ(pixmap.toImage(), fusions.toImage()) << size << " at " << ratio;
          // The expected size is asked for in the default Normal mode, so being disabled must not
          // change an icon's size.
          EXPECT_EQ(icon.actualSize(QSize(size, size), mode),
                    expected.actualSize(QSize(size, size)));
        }
      }
      EXPECT_EQ(Painted(icon, mode), Painted(expected, mode));
    }
  }
}

// The icon is not drawn before the style goes, so no pixmap has been made that could outlive it.
// The copy shows that sharing the icon does not keep its source alive.
TEST_F(ApplicationStyleTest, AnIconKeptAfterItsStyleIsGoneIsEmpty) {
  const QIcon icon = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  const QIcon copy = icon;
  style.reset();
  EXPECT_TRUE(icon.pixmap(16).isNull());
  EXPECT_TRUE(copy.isNull());
}

TEST_F(ApplicationStyleTest, TheMenuBarsOnlyChangeIsNoGapBetweenItems) {
  EXPECT_EQ(style->pixelMetric(QStyle::PM_MenuBarItemSpacing), 0);
  // Guards the check above: if Fusion had no gap itself, a zero would prove nothing.
  EXPECT_GT(fusion->pixelMetric(QStyle::PM_MenuBarItemSpacing), 0);
  for (const QStyle::PixelMetric metric : {QStyle::PM_MenuBarHMargin, QStyle::PM_MenuBarPanelWidth,
                                           QStyle::PM_ButtonMargin, QStyle::PM_SmallIconSize}) {
    EXPECT_EQ(style->pixelMetric(metric), fusion->pixelMetric(metric)) << metric;
  }
}

// The bar's overflow button, which takes its icon when the bar is made, draws Fusion's.
TEST_F(ApplicationStyleTest, TheOverflowButtonHasFusionsIcon) {
  QMenuBar bar;
  // The bar does not take ownership of the style; it is destroyed at the end of the test body,
  // before the fixture releases the style.
  bar.setStyle(style.get());
  // The button is Qt's own child of the bar and can be found only by its internal object name,
  // hence the null check before it is used.
  auto* button = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->icon().pixmap(16).toImage(),
            fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage());
}

}  // namespace
