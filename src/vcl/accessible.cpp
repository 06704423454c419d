// What the layer's own controls tell a listening reader: a speed button that went
// down or up, and where the keyboard works. How a reader sees each control is the
// desktop's screen-reader bridge.
#include "vcl/internal/accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include "vcl/controls.h"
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
