/*
 * Resolves the handler names of a form description to callable events bound to one form.
 * NotifyHandler searches a table of member pointers, MouseHandler knows a single name, and both
 * end in Unpublished when nothing matches. The handlers keep a reference to the form, so it has to
 * outlive them.
 */
#include "app/published_methods.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "app/Unit1.h"

namespace app {
namespace {

using NotifyMethod = void (TMainForm::*)(vcl::TObject*);

// The count is part of the type: raise it with each new entry, since a surplus entry does not
// compile.
constexpr std::array<std::pair<std::string_view, NotifyMethod>, 11> kNotifyMethods = {{
    {"FormCreate", &TMainForm::FormCreate},
    {"btStartClick", &TMainForm::btStartClick},
    {"UpdateTime", &TMainForm::UpdateTime},
    {"btResetClick", &TMainForm::btResetClick},
    {"mnSoundClick", &TMainForm::mnSoundClick},
    {"Exit1Click", &TMainForm::Exit1Click},
    {"mnTimeClick", &TMainForm::mnTimeClick},
    {"btOKClick", &TMainForm::btOKClick},
    {"mnAboutClick", &TMainForm::mnAboutClick},
    {"mnHelpMeClick", &TMainForm::mnHelpMeClick},
    {"mnAlarmClick", &TMainForm::mnAlarmClick},
}};

[[noreturn]] void Unpublished(const char* name) {
  throw std::logic_error(std::string("no published method ") + name);
}

}  // namespace

vcl::TNotifyEvent NotifyHandler(TMainForm& form, const char* name) {
  // Bound by reference, so &method points into the static table and stays valid after the loop; a
  // copy would leave the handler with a dangling pointer.
  for (const auto& [methodName, method] : kNotifyMethods) {
    if (methodName == name) {
      // Two pointers, the table's entry standing for the method: small enough to live
      // inside the std::function, so that copying the handler at each event allocates
      // nothing.
      return [&form, entry = &method](vcl::TObject* sender) { (form.**entry)(sender); };
    }
  }
  Unpublished(name);
}

vcl::TMouseEvent MouseHandler(TMainForm& form, const char* name) {
  if (std::string_view(name) != "DisplayDown") {
    Unpublished(name);
  }
  return [&form](vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift, int x,
                 int y) { form.DisplayDown(sender, button, shift, x, y); };
}

}  // namespace app
