#include "vcl/internal/accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

#include "vcl/buttons.h"
#include "vcl/internal/qt_look.h"
#include "vcl/internal/surface.h"
#include "vcl/label.h"
#include "vcl/services.h"
#include "vcl/win_control.h"

namespace vcl {
namespace {

// "&x" shows x underlined and "&&" shows "&": a reader gets the letters alone.
QString WithoutAccelerators(const std::string& caption) {
  const QString marked = ToQString(caption);
  QString text;
  for (qsizetype i = 0; i < marked.size(); ++i) {
    if (marked[i] == u'&' && ++i == marked.size()) {
      break;
    }
    text += marked[i];
  }
  return text;
}

// The graphic controls a reader is told of, and as what.
std::optional<QAccessible::Role> RoleOf(const TControl* control) {
  if (dynamic_cast<const TSpeedButton*>(control) != nullptr) {
    return QAccessible::Button;
  }
  if (dynamic_cast<const TLabel*>(control) != nullptr) {
    return QAccessible::StaticText;
  }
  return std::nullopt;
}

class GraphicAccessible : public QAccessibleInterface {
 public:
  explicit GraphicAccessible(StandIn& standIn) : standIn_(&standIn) {}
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

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) {
      return {};
    }
    if (const auto* button = dynamic_cast<const TSpeedButton*>(&Control())) {
      return WithoutAccelerators(button->Caption());
    }
    const auto* label = dynamic_cast<const TLabel*>(&Control());
    return label != nullptr ? WithoutAccelerators(label->Caption()) : QString();
  }

  QRect rect() const override {
    const TControl& control = Control();
    const QRect box(control.Left(), control.Top(), control.Width(), control.Height());
    return Surface() ? box.translated(Surface()->mapToGlobal(QPoint(0, 0))) : QRect();
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    const TControl& control = Control();
    state.invisible = !control.Visible() || Surface() == nullptr || !Surface()->isVisible();
    state.disabled = !control.Enabled();
    if (const auto* button = dynamic_cast<const TSpeedButton*>(&control)) {
      state.checkable = true;
      state.checked = button->Down();
    }
    return state;
  }

 private:
  TGraphicControl& Control() const { return standIn_->Control(); }
  QWidget* Surface() const {
    const TWinControl* parent = Control().Parent();
    return parent != nullptr ? parent->ClientHandle() : nullptr;
  }
  QPointer<StandIn> standIn_;
};

// A panel or a form's client area: its own name and value, its widgets, then the
// listed graphic controls in painting order.
class SurfaceAccessible : public QAccessibleWidget {
 public:
  explicit SurfaceAccessible(Surface& surface)
      : QAccessibleWidget(&surface, surface.Owner().OnGetAccessibleValue ? QAccessible::StaticText
                                                                         : QAccessible::Client),
        owner_(surface.Owner()) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && !owner_.AccessibleName().empty()) {
      return ToQString(owner_.AccessibleName());
    }
    if (kind == QAccessible::Value && owner_.OnGetAccessibleValue) {
      return ToQString(owner_.OnGetAccessibleValue());
    }
    return QAccessibleWidget::text(kind);
  }

  int childCount() const override {
    return QAccessibleWidget::childCount() + static_cast<int>(Graphics().size());
  }

  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    const std::vector<TGraphicControl*> graphics = Graphics();
    if (index < widgets) {
      return QAccessibleWidget::child(index);
    }
    if (index - widgets >= static_cast<int>(graphics.size())) {
      return nullptr;
    }
    return QAccessible::queryAccessibleInterface(graphics[index - widgets]->AccessibleObject());
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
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
    for (int i = QAccessibleWidget::childCount(); i < childCount(); ++i) {
      if (QAccessibleInterface* graphic = child(i); graphic->rect().contains(x, y)) {
        return graphic;
      }
    }
    return nullptr;
  }

 private:
  std::vector<TGraphicControl*> Graphics() const {
    std::vector<TGraphicControl*> graphics;
    for (TControl* control : owner_.Controls()) {
      if (RoleOf(control)) {
        graphics.push_back(static_cast<TGraphicControl*>(control));
      }
    }
    return graphics;
  }
  TWinControl& owner_;
};

QAccessibleInterface* LayerInterface(const QString&, QObject* object) {
  if (auto* standIn = dynamic_cast<StandIn*>(object)) {
    return new GraphicAccessible(*standIn);
  }
  if (auto* surface = qobject_cast<Surface*>(object)) {
    return new SurfaceAccessible(*surface);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  // Once for the program: Qt keeps every factory it is given, and each application
  // object asks again.
  static bool installed = false;
  if (!installed) {
    QAccessible::installFactory(LayerInterface);
    installed = true;
  }
}

void ReportCheckedChanged(TGraphicControl& control) {
  if (!Services().readerListening()) {
    return;
  }
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(control.AccessibleObject(), changed);
  Services().tellReader(event);
}

}  // namespace vcl
