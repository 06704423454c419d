// What the controls tell assistive technology: a panel's name and the value the program
// gives it, reported again when its pictures change; the stand-in of a graphic control.
#include <QAccessible>
#include <QWidget>

#include "vcl/internal/accessible.h"
#include "vcl/internal/qt_look.h"
#include "vcl/services.h"
#include "vcl/win_control.h"

namespace vcl {

// Qt's cache frees the control's interface when the stand-in goes.
TGraphicControl::~TGraphicControl() {
  delete accessibleObject_;
}

QObject* TGraphicControl::AccessibleObject() {
  if (accessibleObject_ == nullptr) {
    accessibleObject_ = new StandIn(*this);
  }
  return accessibleObject_;
}

void TWinControl::SetAccessibleName(const std::string& name) {
  if (name == accessibleName_) {
    return;
  }
  accessibleName_ = name;
  if (Services().readerListening()) {
    QAccessibleEvent event(client_, QAccessible::NameChanged);
    Services().tellReader(event);
  }
}

// Nothing is asked of the program unless a reader listens. A handler changes a picture
// before the Tag that goes with it, so the value is read once the handler is done.
void TWinControl::GraphicsChanged() {
  if (!OnGetAccessibleValue || accessibleReportQueued_ || !Services().readerListening()) {
    return;
  }
  accessibleReportQueued_ = true;
  QMetaObject::invokeMethod(
      client_,
      [this] {
        accessibleReportQueued_ = false;
        ReportAccessibleValue();
      },
      Qt::QueuedConnection);
}

void TWinControl::ReportAccessibleValue() {
  const std::string value = OnGetAccessibleValue ? OnGetAccessibleValue() : std::string();
  if (value == accessibleValue_) {
    return;
  }
  accessibleValue_ = value;
  QAccessibleValueChangeEvent event(client_, ToQString(value));
  Services().tellReader(event);
}

}  // namespace vcl
