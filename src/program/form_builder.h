#pragma once
// Builds a form from its description: creates every component owned by the form, keeps
// it in its field, gives it its properties and binds its events to the form's handlers.
// It knows nothing of what the handlers do.

#include "program/form_description.h"

namespace program {

void BuildForm(TMainForm& form, const FormDescription& description);

}  // namespace program
