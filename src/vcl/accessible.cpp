// What the layer's own controls tell a listening reader: a speed button that went
// down or up (also announced, since a reader presents a state change only for the
// focus, which a speed button never has), and where the keyboard works. How a reader sees each
// control is the desktop's screen-reader bridge.
#include "vcl/internal/accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include "vcl/buttons.h"
#include "vcl/controls.h"
#include "vcl/reader.h"
#include "vcl/services.h"

namespace vcl {

void ReportCheckedChanged(TGraphicControl& control) {
  if (!Services().readerListening()) {
    return;
  }
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(control.AccessibleObject(), changed);
  Services().tellReader(event);
  if (const auto* button = dynamic_cast<const TSpeedButton*>(&control)) {
    TellReaderNotice(control,
                     WithoutAccelerators(button->Caption()) + (button->Down() ? " down" : " up"));
  }
}

void ReportFocus(TGraphicControl* control) {
  if (!Services().readerListening()) {
    return;
  }
  QObject* focused = control != nullptr ? control->AccessibleObject() : QApplication::focusWidget();
  if (focused != nullptr) {
    QAccessibleEvent event(focused, QAccessible::Focus);
    Services().tellReader(event);
  }
}

}  // namespace vcl
