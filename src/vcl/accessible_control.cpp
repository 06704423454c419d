// What the controls tell assistive technology: a panel's name; the stand-in of a
// graphic control.
#include <QAccessible>
#include <QWidget>

#include "vcl/controls.h"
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

}  // namespace vcl
