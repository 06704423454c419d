// Menu items as Qt actions: on the bar, or in the menu that an item with children opens.
#include "vcl/menus.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "vcl/internal/dispatch.h"
#include "vcl/internal/menu_font.h"
#include "vcl/internal/qt_look.h"

namespace vcl {
namespace {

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

}  // namespace vcl
