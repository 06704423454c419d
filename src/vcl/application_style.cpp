// The application's style: Fusion, the menu bar's items without a gap between them, and
// standard icons read only when they are first needed.
#include "vcl/internal/application_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

namespace vcl {
namespace {

// A style's standard icon, asked of the style the first time it is drawn or measured.
// Every menu bar takes its overflow button's icon when it is made and shows it only
// when the items do not fit, which they always do in this window; making the icon
// reads image files through Qt's image reader, which first looks through every image
// format plugin installed.
class StandardIconOnFirstUse : public QIconEngine {
 public:
  StandardIconOnFirstUse(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
      : style_(style), widget_(widget), which_(which) {}

  QIconEngine* clone() const override { return new StandardIconOnFirstUse(*this); }
  QString key() const override { return QStringLiteral("StandardIconOnFirstUse"); }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  // Asked in device pixels, for a screen of that pixel ratio.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size / scale, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QString iconName() override { return Icon().name(); }
  bool isNull() override { return Icon().isNull(); }

 private:
  StandardIconOnFirstUse(const StandardIconOnFirstUse& other) = default;

  const QIcon& Icon() {
    if (!made_) {
      made_ = true;
      if (!style_.isNull()) {
        icon_ = style_->standardIcon(which_, nullptr, widget_.data());
      }
    }
    return icon_;
  }

  QPointer<const QStyle> style_;  // the style may go before the icon
  QPointer<const QWidget> widget_;
  QStyle::StandardPixmap which_;
  bool made_ = false;
  QIcon icon_;
};

class ApplicationStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  // The style's own gap (6 pixels in Fusion) is what the bar's four items lack to fit in
  // the window's 192 pixels; each item keeps its 4 pixels of padding on either side.
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    return metric == PM_MenuBarItemSpacing ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
  }

  // An option describes one moment of a control and cannot be kept: asked with one, the
  // icon is made at once.
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (option != nullptr) {
      return QProxyStyle::standardIcon(which, option, widget);
    }
    return QIcon(new StandardIconOnFirstUse(baseStyle(), which, widget));
  }
};

}  // namespace

QStyle* NewApplicationStyle() {
  return new ApplicationStyle(QStringLiteral("Fusion"));
}

}  // namespace vcl
