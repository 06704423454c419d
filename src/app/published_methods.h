#pragma once
// The handlers of TMainForm that a form description may bind by name.

#include "vcl/system.h"

class TMainForm;

namespace app {

// The handler of that name, bound to the form; std::logic_error for a name the form
// does not publish (a fault of the description, caught by its tests).
vcl::TNotifyEvent NotifyHandler(TMainForm& form, const char* name);
vcl::TMouseEvent MouseHandler(TMainForm& form, const char* name);

}  // namespace app
