// The menu bar's rows: Qt hides items that do not fit behind an overflow button; the
// bar moves them to a row of their own below instead.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QResizeEvent>
#include <algorithm>

#include "vcl/internal/menu_font.h"
#include "vcl/menus.h"

namespace vcl {
namespace {

// How many of the row's first items Qt shows whole within the row's width.
std::size_t ShownCount(QMenuBar& row) {
  const QList<QAction*> actions = row.actions();
  std::size_t shown = 0;
  while (shown < static_cast<std::size_t>(actions.size())) {
    const QRect place = row.actionGeometry(actions[static_cast<qsizetype>(shown)]);
    if (place.isEmpty() || place.right() >= row.width()) {
      break;
    }
    ++shown;
  }
  return shown;
}

void PlaceRow(QMenuBar& row, int top, int width) {
  const QSize old = row.size();
  row.setGeometry(0, top, width, row.sizeHint().height());
  // A hidden bar is told its new size only when shown; it measures its items now.
  QResizeEvent resized(row.size(), old);
  QCoreApplication::sendEvent(&row, &resized);
}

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

void TMainMenu::AttachTo(QWidget* window) {
  bar_->setParent(window);
  for (QMenuBar* row : rows_) {
    row->setParent(window);
  }
  bar_->setVisible(window != nullptr);
}

int TMainMenu::ArrangeRows(int width) {
  std::vector<QAction*> pending;
  for (TMenuItem* item : items_) {
    pending.push_back(item->action_);
  }
  // Usually all items stand on the first row already, and fit.
  const bool oneRow = std::all_of(rows_.begin(), rows_.end(),
                                  [](const QMenuBar* row) { return row->actions().isEmpty(); });
  if (oneRow && bar_->actions() == QList<QAction*>(pending.begin(), pending.end())) {
    PlaceRow(*bar_, 0, width);
    if (ShownCount(*bar_) == pending.size()) {
      return bar_->height();
    }
  }
  // All items back on the first row, in their order; what does not fit moves down.
  for (QMenuBar* row : rows_) {
    row->clear();
    row->hide();
  }
  bar_->clear();
  int top = 0;
  QMenuBar* row = bar_;
  for (std::size_t next = 0;; ++next) {
    row->addActions(QList<QAction*>(pending.begin(), pending.end()));
    PlaceRow(*row, top, width);
    // One item always stays, even one too wide for the row on its own.
    const std::size_t kept = std::max<std::size_t>(ShownCount(*row), 1);
    if (kept >= pending.size()) {
      return top + row->height();
    }
    for (std::size_t i = kept; i < pending.size(); ++i) {
      row->removeAction(pending[i]);
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(kept));
    top += row->height();
    if (next == rows_.size()) {
      rows_.push_back(NewMenuBar());
      rows_.back()->setParent(bar_->parentWidget());
    }
    row = rows_[next];
    row->show();
  }
}

}  // namespace vcl
