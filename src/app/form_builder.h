#pragma once
// Builds a form from its description: creates every component owned by the form,
// gives it its properties and binds its events to the form's published handlers by
// name. It knows nothing of what the handlers do.

#include "app/form_description.h"

class TMainForm;

namespace app {

void BuildForm(TMainForm& form, const FormDescription& description);

}  // namespace app
