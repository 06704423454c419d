#include "desktop/screen_reader.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "desktop/accessible_text.h"
#include "vcl/application.h"
#include "vcl/buttons.h"
#include "vcl/controls.h"
#include "vcl/forms.h"
#include "vcl/internal/accessible.h"
#include "vcl/internal/form_window.h"
#include "vcl/internal/qt_look.h"
#include "vcl/internal/surface.h"
#include "vcl/label.h"
#include "vcl/mark.h"
#include "vcl/services.h"
#include "vcl/win_control.h"

namespace desktop {

using vcl::Application;
using vcl::FormWindow;
using vcl::StandIn;
using vcl::Surface;
using vcl::TAccessiblePart;
using vcl::TControl;
using vcl::TGraphicControl;
using vcl::TLabel;
using vcl::ToQString;
using vcl::TSpeedButton;
using vcl::TWinControl;
namespace {

// For captions alone: a described part's Name goes to the reader as it stands, without passing
// through here.
QString Spoken(const std::string& caption) {
  return ToQString(vcl::WithoutAccelerators(caption));
}

const StandIn* DescribedStandIn(const TControl* control) {
  const auto* graphic = dynamic_cast<const TGraphicControl*>(control);
  if (graphic == nullptr) {
    return nullptr;
  }
  const auto* standIn = static_cast<const StandIn*>(graphic->ExistingAccessibleObject());
  return standIn != nullptr && standIn->Described() ? standIn : nullptr;
}

// The graphic controls a reader is told of, and as what. Qt 6.4's AT-SPI bridge has no
// toggle button: it reports a checkable button as a push button and drops the checkable
// state, so a reader would not say whether it is down. A check box it reports with its
// checked state.
std::optional<QAccessible::Role> RoleOf(const TControl* control) {
  if (dynamic_cast<const TSpeedButton*>(control) != nullptr) {
    return QAccessible::CheckBox;
  }
  if (dynamic_cast<const TLabel*>(control) != nullptr) {
    return QAccessible::StaticText;
  }
  if (DescribedStandIn(control) != nullptr) {
    return QAccessible::SpinBox;
  }
  // No role means not listed: Graphics() leaves such a control out of its surface's children.
  return std::nullopt;
}

// Whether a mouse press could reach the control now.
bool TakesPresses(const TGraphicControl& control) {
  // The parent's own state counts too, since a control may be enabled and visible on a panel that
  // is disabled or hidden.
  const TWinControl* parent = control.Parent();
  return parent != nullptr && parent->Enabled() && parent->ClientHandle()->isVisible() &&
         control.Visible() && control.Enabled() && !control.Covered();
}

// A box on a surface, in screen coordinates.
QRect OnScreen(const QWidget* surface, const vcl::TRect& box) {
  // No surface or an empty box gives a null rectangle, which contains no point. Otherwise a 30 by
  // 15 box at (10, 20), on a surface whose corner is at (100, 200) on the screen, comes out at
  // (110, 220) with its size unchanged.
  if (surface == nullptr || box.Width <= 0 || box.Height <= 0) {
    return {};
  }
  return QRect(box.Left, box.Top, box.Width, box.Height)
      .translated(surface->mapToGlobal(QPoint(0, 0)));
}

class GraphicAccessible : public QAccessibleInterface,
                          public QAccessibleActionInterface,
                          public QAccessibleValueInterface,
                          public ReadOnlyText {
 public:
  explicit GraphicAccessible(StandIn& standIn) : standIn_(&standIn) {}
  using ReadOnlyText::text;
  bool isValid() const override { return standIn_ != nullptr; }
  QObject* object() const override { return standIn_; }
  QWindow* window() const override {
    return Surface() ? Surface()->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return Surface() ? QAccessible::queryAccessibleInterface(Surface()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override {
    return RoleOf(&Control()).value_or(QAccessible::Client);
  }

  // The casts matter: with several base classes, each base lies at its own address, and the caller
  // turns the void pointer straight back into the interface it asked for. A plain "this" would
  // point it at the wrong one.
  void* interface_cast(QAccessible::InterfaceType type) override {
    const bool part = standIn_->Described();
    if (type == QAccessible::ActionInterface && (part || Button() != nullptr)) {
      return static_cast<QAccessibleActionInterface*>(this);
    }
    if (type == QAccessible::TextInterface && part) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    // currentValue() calls OnGetValue without testing it, so a part lacking that handler must not
    // offer the value interface at all.
    if (type == QAccessible::ValueInterface && part && standIn_->Part().OnGetValue) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return nullptr;
  }

  // Only the name is answered; descriptions, help and the rest are empty. A description's Name
  // wins over a button's or label's caption.
  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) {
      return {};
    }
    if (standIn_->Described()) {
      return ToQString(standIn_->Part().Name);
    }
    if (const TSpeedButton* button = Button()) {
      return Spoken(button->Caption());
    }
    const auto* label = dynamic_cast<const TLabel*>(&Control());
    return label != nullptr ? Spoken(label->Caption()) : QString();
  }

  QRect rect() const override {
    const TControl& control = Control();
    return OnScreen(Surface(), {control.Left(), control.Top(), control.Width(), control.Height()});
  }

  QVariant currentValue() const override { return standIn_->Part().OnGetValue(); }
  QVariant minimumValue() const override { return 0; }
  QVariant maximumValue() const override { return standIn_->Part().maximumValue; }
  QVariant minimumStepSize() const override { return 1; }
  // Run once the reader's call has returned, as an action is; only a whole value in range.
  void setCurrentValue(const QVariant& value) override {
    // With a maximum of 9, the values 0 to 9 pass, while -1, 10 and anything that does not convert
    // to a number are dropped without an answer.
    bool whole = false;
    const int wanted = value.toInt(&whole);
    if (!whole || wanted < 0 || wanted > standIn_->Part().maximumValue) {
      return;
    }
    QMetaObject::invokeMethod(
        standIn_,
        [standIn = standIn_, wanted] {
          const auto& setValue = standIn->Part().OnSetValue;
          if (setValue && TakesPresses(standIn->Control())) {
            Application->Dispatch([&setValue, wanted] { setValue(wanted); });
          }
        },
        Qt::QueuedConnection);
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    const TControl& control = Control();
    // A covered control is reported invisible although its own Visible is still true.
    state.invisible =
        !control.Visible() || Surface() == nullptr || !Surface()->isVisible() || control.Covered();
    state.disabled = !control.Enabled();
    if (const TSpeedButton* button = Button()) {
      state.checkable = true;
      state.checked = button->Down();
    }
    if (standIn_->Described()) {
      // A described part is also disabled with its parent, in line with TakesPresses(), which
      // refuses its actions then. It has no keyboard focus of its own in Qt; it counts as focused
      // while it is the parent's mark.
      const TWinControl* parent = control.Parent();
      state.disabled = state.disabled || parent == nullptr || !parent->Enabled();
      state.focusable = true;
      state.focused = parent != nullptr && Mark(*parent) == &control;
    }
    return state;
  }

  // A button offers two names, but Act() answers both with the same Click().
  QStringList actionNames() const override {
    if (standIn_->Described()) {
      return {increaseAction(), decreaseAction()};
    }
    return {pressAction(), toggleAction()};
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // Run once the reader's call has returned, as a click is: a handler may open a box.
  void doAction(const QString& name) override {
    // Unknown names stop here. Act() depends on it, because it takes every name other than
    // increase as decrease.
    if (!actionNames().contains(name)) {
      return;
    }
    QMetaObject::invokeMethod(
        standIn_, [standIn = standIn_, name] { Act(*standIn, name); }, Qt::QueuedConnection);
  }

 protected:
  QString Text() const override {
    const auto& getText = standIn_->Part().OnGetText;
    return getText ? ToQString(getText()) : QString();
  }
  // The characters share the control's width.
  QRect CharacterBox(int offset) const override {
    // Each right edge is computed as the next character's left edge, so rounding leaves no gaps or
    // overlaps. Four characters over a width of 50 start at 0, 12, 25 and 37 and end at 50, giving
    // widths of 12, 13, 12 and 13. The text must not be empty, as its length is the divisor.
    const QRect whole = rect();
    const int count = characterCount();
    const int left = whole.left() + whole.width() * offset / count;
    const int right = whole.left() + whole.width() * (offset + 1) / count;
    return QRect(left, whole.top(), right - left, whole.height());
  }

 private:
  // Runs from the event loop on behalf of doAction(). A handler that is not set, or a part that
  // takes no presses by now, makes the request do nothing.
  static void Act(StandIn& standIn, const QString& name) {
    if (auto* button = dynamic_cast<TSpeedButton*>(&standIn.Control())) {
      button->Click();
      return;
    }
    const TAccessiblePart& part = standIn.Part();
    const auto& action = name == increaseAction() ? part.OnIncrease : part.OnDecrease;
    if (action && TakesPresses(standIn.Control())) {
      Application->Dispatch(action);
    }
  }
  TGraphicControl& Control() const { return standIn_->Control(); }
  const TSpeedButton* Button() const { return dynamic_cast<const TSpeedButton*>(&Control()); }
  // The parent's client widget, whose coordinates the control's Left and Top are in; null while
  // the control has no parent, and then there is no window, parent interface or rectangle either.
  QWidget* Surface() const {
    const TWinControl* parent = Control().Parent();
    return parent != nullptr ? parent->ClientHandle() : nullptr;
  }
  QPointer<StandIn> standIn_;
};

// A panel or a form's client area: its own name and value (read as its text too), its
// widgets, then the listed graphic controls: buttons and labels in painting order, then
// the described parts in the order they were described.
class SurfaceAccessible : public QAccessibleWidget, public ReadOnlyText {
 public:
  // The role is fixed here, when Qt first asks for the interface, whereas the other methods test
  // OnGetAccessibleValue at each call. A handler set later adds the text and value but leaves the
  // role as Client.
  explicit SurfaceAccessible(vcl::Surface& surface)
      : QAccessibleWidget(&surface, surface.Owner().OnGetAccessibleValue ? QAccessible::StaticText
                                                                         : QAccessible::Client),
        owner_(surface.Owner()) {}
  using ReadOnlyText::text;

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface && owner_.OnGetAccessibleValue) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  // An empty accessible name and a missing value handler both fall back to what Qt says of the
  // plain widget.
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && !owner_.AccessibleName().empty()) {
      return ToQString(owner_.AccessibleName());
    }
    if (kind == QAccessible::Value && owner_.OnGetAccessibleValue) {
      return Text();
    }
    return QAccessibleWidget::text(kind);
  }

  // A value is there to be read at any time: a panel locked during a run still reads
  // out, and is not announced as dimmed.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (owner_.OnGetAccessibleValue) {
      state.disabled = false;
    }
    return state;
  }

  // Must agree with child() and indexOfChild(): widgets first, then graphic controls, then at most
  // one notice. With 2 widgets, 3 graphic controls and a notice, the indexes are 0 to 1, 2 to 4,
  // and 5.
  int childCount() const override {
    const int notices = vcl::ExistingNotice(*widget()) != nullptr ? 1 : 0;
    return QAccessibleWidget::childCount() + static_cast<int>(Graphics().size()) + notices;
  }

  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    const std::vector<TGraphicControl*> graphics = Graphics();
    const auto graphicCount = static_cast<int>(graphics.size());
    if (index < widgets) {
      return QAccessibleWidget::child(index);
    }
    // The one index past the graphic controls belongs to the notice, and gives null while there is
    // none; anything beyond it is out of range.
    if (index - widgets == graphicCount) {
      vcl::Notice* notice = vcl::ExistingNotice(*widget());
      return notice != nullptr ? QAccessible::queryAccessibleInterface(notice) : nullptr;
    }
    if (index - widgets > graphicCount) {
      return nullptr;
    }
    return QAccessible::queryAccessibleInterface(graphics[index - widgets]->AccessibleObject());
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    // The notice is always last, so its index is the count less one. A notice that belongs to
    // another widget is no child of this one.
    if (child != nullptr && dynamic_cast<vcl::Notice*>(child->object()) != nullptr) {
      return child->object()->parent() == widget() ? childCount() - 1 : -1;
    }
    const auto* standIn = child != nullptr ? dynamic_cast<StandIn*>(child->object()) : nullptr;
    if (standIn == nullptr) {
      return QAccessibleWidget::indexOfChild(child);
    }
    const std::vector<TGraphicControl*> graphics = Graphics();
    for (std::size_t i = 0; i < graphics.size(); ++i) {
      if (graphics[i] == &standIn->Control()) {
        return QAccessibleWidget::childCount() + static_cast<int>(i);
      }
    }
    return -1;
  }

  // Widgets lie above the graphic controls.
  QAccessibleInterface* childAt(int x, int y) const override {
    if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y)) {
      return widget;
    }
    // Where graphic controls overlap, the first in child order is taken. The notice is visited
    // too, but its empty rectangle contains no point.
    for (int i = QAccessibleWidget::childCount(); i < childCount(); ++i) {
      if (QAccessibleInterface* graphic = child(i);
          graphic != nullptr && graphic->rect().contains(x, y)) {
        return graphic;
      }
    }
    return nullptr;
  }

 protected:
  QString Text() const override {
    return owner_.OnGetAccessibleValue ? ToQString(owner_.OnGetAccessibleValue()) : QString();
  }
  QRect CharacterBox(int offset) const override {
    // The handler gives the box in the surface's own coordinates; without a handler the character
    // has no place on screen.
    const auto& bounds = owner_.OnGetAccessibleCharacterBounds;
    return bounds ? OnScreen(widget(), bounds(offset)) : QRect();
  }

 private:
  std::vector<TGraphicControl*> Graphics() const {
    std::vector<TGraphicControl*> graphics;
    std::vector<const StandIn*> parts;
    for (TControl* control : owner_.Controls()) {
      // Tested before RoleOf(), which also gives described parts a role and would list them among
      // the buttons and labels. Controls painted as label, part described second, button, part
      // described first come out as label, button, part described first, part described second.
      if (const StandIn* part = DescribedStandIn(control)) {
        parts.push_back(part);
      } else if (RoleOf(control)) {
        // This unchecked cast holds as long as RoleOf() gives a role to graphic controls alone; a
        // role added there for another kind of control would break it.
        graphics.push_back(static_cast<TGraphicControl*>(control));
      }
    }
    std::sort(parts.begin(), parts.end(), [](const StandIn* a, const StandIn* b) {
      return a->DescribedOrder() < b->DescribedOrder();
    });
    for (const StandIn* part : parts) {
      graphics.push_back(&part->Control());
    }
    return graphics;
  }
  TWinControl& owner_;
};

// A window's notice: a notification that is never on screen, named by what it last said.
class NoticeAccessible : public QAccessibleInterface {
 public:
  explicit NoticeAccessible(vcl::Notice& notice) : notice_(&notice) {}
  bool isValid() const override { return notice_ != nullptr; }
  QObject* object() const override { return notice_; }
  QWindow* window() const override {
    return Client() ? Client()->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return Client() ? QAccessible::queryAccessibleInterface(Client()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override {
    // Read at the time of the call, so a reader that asks late gets the newest text, not the one
    // it was told of.
    return kind == QAccessible::Name ? ToQString(notice_->text) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = true;
    return state;
  }

 private:
  // The notice hangs on the surface's widget as a QObject child, and that parent is what places it
  // in the tree.
  QWidget* Client() const { return notice_ ? qobject_cast<QWidget*>(notice_->parent()) : nullptr; }
  QPointer<vcl::Notice> notice_;
};

// Qt asks this factory for its objects and keeps the interface returned. The class name it passes
// is ignored in favour of the object's actual type, and null leaves the object to Qt's other
// factories, so ordinary widgets keep their usual interfaces.
QAccessibleInterface* LayerInterface(const QString&, QObject* object) {
  if (auto* notice = dynamic_cast<vcl::Notice*>(object)) {
    return new NoticeAccessible(*notice);
  }
  if (auto* standIn = dynamic_cast<StandIn*>(object)) {
    return new GraphicAccessible(*standIn);
  }
  if (auto* surface = qobject_cast<Surface*>(object)) {
    return new SurfaceAccessible(*surface);
  }
  if (auto* window = qobject_cast<FormWindow*>(object)) {
    // A form's window needs nothing special beyond the Window role; its contents are reported by
    // the surfaces inside it.
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void InstallScreenReader() {
  // Once for the program: Qt keeps every factory it is given, and each application
  // object asks again.
  static bool installed = false;
  if (!installed) {
    QAccessible::installFactory(LayerInterface);
    installed = true;
  }
}

}  // namespace desktop
