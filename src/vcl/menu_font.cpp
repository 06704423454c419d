// The look of the menu bar and its menus: a narrow bold font and the application's
// style without the gap between the bar's items.
#include "vcl/internal/menu_font.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>

namespace vcl {
namespace {

// The application's style with no gap between the bar's items. The style's own gap (6
// pixels in Fusion) is what the four items lack to fit in 192 pixels; each item keeps its
// 4 pixels of padding on either side.
class GaplessBarStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    return metric == PM_MenuBarItemSpacing ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// One for every bar, made with the first and owned by the application. A style sheet
// would be parsed for every bar and matched at every measure.
QStyle* BarStyle() {
  static QPointer<QStyle> style;
  if (style.isNull()) {
    style = new GaplessBarStyle(QApplication::style()->name());
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

}  // namespace

QFont MenuFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Arial")});
  font.setPixelSize(12);
  font.setBold(true);
  return font;
}

QMenuBar* NewMenuBar() {
  auto* bar = new QMenuBar;
  bar->setNativeMenuBar(false);
  bar->setFont(MenuFont());
  bar->setStyle(BarStyle());
  return bar;
}

}  // namespace vcl
