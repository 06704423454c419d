// A form's look at the keys pressed in its window: an event filter on the application
// that takes each key press once, as it reaches the window's focused widget (or the
// window, when nothing has the focus), before that widget sees it.
#include "vcl/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "vcl/application.h"
#include "vcl/forms.h"
#include "vcl/internal/qt_look.h"

namespace vcl {
namespace {

TKey KeyOf(const QKeyEvent& event) {
  const int key = event.key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    return static_cast<TKey>('A' + (key - Qt::Key_A));
  }
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vkReturn;
    case Qt::Key_Escape:
      return vkEscape;
    case Qt::Key_Left:
      return vkLeft;
    case Qt::Key_Up:
      return vkUp;
    case Qt::Key_Right:
      return vkRight;
    case Qt::Key_Down:
      return vkDown;
    case Qt::Key_Plus:
      return vkAdd;
    case Qt::Key_Minus:
      return vkSubtract;
    case Qt::Key_F2:
      return vkF2;
    default:
      return 0;
  }
}

class KeyPreview : public QObject {
 public:
  KeyPreview(TForm& form, TKeyEvent onKeyDown)
      : QObject(form.Handle()), form_(form), onKeyDown_(std::move(onKeyDown)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
      return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* window = form_.Handle();
    QWidget* focused = QApplication::focusWidget();
    const bool first = focused != nullptr ? widget == focused : widget == window;
    if (!first || widget->window() != window || qobject_cast<QMenuBar*>(widget) != nullptr) {
      return false;
    }
    const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
    TKey key = KeyOf(keyEvent);
    if (key == 0) {
      return false;
    }
    const TShiftState shift = ShiftOfModifiers(keyEvent.modifiers());
    const TKeyEvent handler = onKeyDown_;  // it may set another
    Application->Dispatch([&] { handler(&form_, key, shift); });
    return key == 0;
  }

 private:
  TForm& form_;
  TKeyEvent onKeyDown_;
};

}  // namespace

// The filter belongs to the window and goes with it.
void SetKeyPreview(TForm& form, TKeyEvent onKeyDown) {
  new KeyPreview(form, std::move(onKeyDown));
}

}  // namespace vcl
