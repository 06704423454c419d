#pragma once
// Builds a form from its description: creates every component owned by the form, keeps
// it in its field, gives it its properties and binds its events to the form's handlers.
// Each field's component is made by CreateComponent<Field>, so its class is known where
// its properties are set. It knows nothing of what the handlers do.

#include <type_traits>

#include "program/form_description.h"

namespace program {

void BuildForm(TMainForm& form, const FormDescription& description);

// The properties of each class of component.
void SetUp(TMainForm& form, vcl::TPanel& panel, const ComponentDescription& d);
void SetUp(TMainForm& form, vcl::TButton& button, const ComponentDescription& d);
void SetUp(TMainForm& form, vcl::TSpeedButton& button, const ComponentDescription& d);
void SetUp(TMainForm& form, vcl::TLabel& label, const ComponentDescription& d);
void SetUp(TMainForm& form, vcl::TImage& image, const ComponentDescription& d);
void SetUp(TMainForm& form, vcl::TTimer& timer, const ComponentDescription& d);
void SetUp(TMainForm& form, vcl::TMainMenu& menu, const ComponentDescription& d);
void SetUp(TMainForm& form, vcl::TMenuItem& item, const ComponentDescription& d);

// Places a control once its class's properties are set; aligned last, so that the
// packing sees the picture's own size.
void Place(TMainForm& form, vcl::TControl& control, const ComponentDescription& d);

// Creates the component of the field's class, owned by the form, keeps it in the field
// and gives it the description's properties, name and place.
template <auto Field>
void CreateComponent(TMainForm& form, const ComponentDescription& d) {
  using Component = ComponentOf<Field>;
  auto* component = new Component(&form);
  form.*Field = component;
  SetUp(form, *component, d);
  component->Name = d.field.name;
  if constexpr (std::is_base_of_v<vcl::TControl, Component>) {
    Place(form, *component, d);
  }
}

// The field of that member pointer and name.
template <auto Field>
constexpr FieldRef FieldOf(const char* name) {
  return {name, &CreateComponent<Field>};
}

}  // namespace program
