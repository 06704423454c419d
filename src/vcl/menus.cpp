// Menu items as Qt actions: on the bar, or in the menu that an item with children opens.
// The bar's rows: Qt hides items that do not fit behind an overflow button; the bar moves
// them to a row of their own below instead.
#include "vcl/menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QShortcut>
#include <algorithm>

#include "vcl/internal/dispatch.h"
#include "vcl/internal/menu_font.h"
#include "vcl/internal/qt_look.h"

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

// The first enabled item for the key, in an enabled menu.
TMenuItem* FindShortCut(const std::vector<TMenuItem*>& items, TShortCut shortCut) {
  for (TMenuItem* item : items) {
    if (!item->Enabled()) {
      continue;
    }
    if (item->ShortCut() == shortCut) {
      return item;
    }
    if (TMenuItem* found = FindShortCut(item->Items(), shortCut)) {
      return found;
    }
  }
  return nullptr;
}

// Drops the shortcut events of the action it belongs to.
class ShortcutBlocker : public QObject {
 public:
  explicit ShortcutBlocker(QObject* action) : QObject(action) { action->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Shortcut; }
};

}  // namespace

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner), bar_(NewMenuBar()) {
  // Tied to the bar's window: it does nothing while a menu is dropped down (that menu is
  // the active window then) and works whichever control has the focus.
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), bar_);
  QObject::connect(f1, &QShortcut::activated, bar_, [this] { ClickShortCut(TShortCut::F1); });
}

TMainMenu::~TMainMenu() {
  for (TMenuItem* item : items_) {
    item->container_ = nullptr;
  }
  qDeleteAll(rows_);
  delete bar_;
}

void TMainMenu::Add(TMenuItem* item) {
  items_.push_back(item);
  item->container_ = &items_;
  bar_->addAction(item->action_);
}

void TMainMenu::ClickShortCut(TShortCut shortCut) {
  if (TMenuItem* item = FindShortCut(items_, shortCut)) {
    item->Click();
  }
}

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), action_(new QAction) {
  action_->setShortcutContext(Qt::WidgetShortcut);
  new ShortcutBlocker(action_);
  QObject::connect(action_, &QAction::triggered, action_, [this] {
    // Qt flips a checkable action by itself; here only the handler changes the mark.
    action_->setChecked(checked_);
    Click();
  });
}

TMenuItem::~TMenuItem() {
  for (TMenuItem* item : items_) {
    item->container_ = nullptr;
  }
  if (container_ != nullptr) {
    std::erase(*container_, this);
  }
  delete action_;
  delete menu_;
}

void TMenuItem::Add(TMenuItem* item) {
  if (menu_ == nullptr) {
    menu_ = new QMenu;
    menu_->setFont(MenuFont());
    action_->setMenu(menu_);
  }
  items_.push_back(item);
  item->container_ = &items_;
  menu_->addAction(item->action_);
}

void TMenuItem::SetCaption(const std::string& caption) {
  if (caption == caption_) {
    return;
  }
  caption_ = caption;
  UpdateText();
}

void TMenuItem::SetChecked(bool checked) {
  if (checked == checked_) {
    return;
  }
  checked_ = checked;
  // Only a checked item is checkable, so that an unchecked one shows no empty box.
  action_->setCheckable(checked_);
  action_->setChecked(checked_);
}

void TMenuItem::SetEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;
  }
  enabled_ = enabled;
  action_->setEnabled(enabled_);
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
  if (shortCut == shortCut_) {
    return;
  }
  shortCut_ = shortCut;
  UpdateText();
}

// The key is the action's shortcut, so that the menu shows it at the right of the
// caption and a screen reader reads it as the item's key binding, apart from its name.
// The bar's own shortcut takes the key; the action's would fire while its menu is
// dropped down, so it never fires.
void TMenuItem::UpdateText() {
  action_->setText(ToQString(caption_));
  action_->setShortcut(shortCut_ == TShortCut::F1 ? QKeySequence(Qt::Key_F1) : QKeySequence());
}

void TMenuItem::Click() {
  DispatchEvent(OnClick, static_cast<TObject*>(this));
}

QAction* TMenuItem::Action() const {
  return action_;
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
