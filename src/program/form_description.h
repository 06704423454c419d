#pragma once
// The main window's description: the window's own properties and every component with
// its field, parent, place, look, start state and bound events, listed in creation
// order (which is also the stacking order of window-like controls and the painting
// order of the pictures on one parent). Fields and handlers are named by member
// pointer, so the compiler checks every binding. It holds data only; the builder
// (form_builder.h) reads it.

#include <span>
#include <type_traits>
#include <utility>

#include "app/Unit1.h"
#include "artwork/artwork.h"

namespace program {

struct ComponentDescription;

// The component class of a field of TMainForm, e.g. vcl::TImage for &TMainForm::h1.
template <auto Field>
using ComponentOf =
    std::remove_pointer_t<std::remove_reference_t<decltype(std::declval<TMainForm&>().*Field)>>;

// A component's field of TMainForm: its name, the field's, and how the builder creates
// the component of the field's class (program/form_builder.h's CreateComponent<Field>).
struct FieldRef {
  const char* name;
  void (*create)(TMainForm& form, const ComponentDescription& description);
};

// Pictures a component may show at creation.
enum class BuiltInPicture { None, Artwork, ProgramIcon };

using NotifyMethod = void (TMainForm::*)(vcl::TObject* Sender);
using MouseMethod = void (TMainForm::*)(vcl::TObject* Sender, vcl::TMouseButton Button,
                                        vcl::TShiftState Shift, int X, int Y);

struct ComponentDescription {
  FieldRef field;
  vcl::TPanel* TMainForm::*parent = nullptr;         // a control's; nullptr: the form itself
  vcl::TMenuItem* TMainForm::*parentItem = nullptr;  // a menu item's; nullptr: the menu bar
  vcl::TRect bounds{};
  vcl::TAlign align = vcl::TAlign::alNone;
  bool visible = true;
  bool enabled = true;
  vcl::TColor color = vcl::clBtnFace;
  const char* caption = nullptr;
  bool arialFont = false;  // Arial, bold, 13 pixels
  vcl::TColor fontColor = vcl::clBlack;
  BuiltInPicture picture = BuiltInPicture::None;
  artwork::Artwork artwork = artwork::Artwork::Digit0;
  bool autoSize = false;
  bool stretch = false;
  int tabOrder = -1;
  bool tabStop = false;
  int groupIndex = 0;
  bool allowAllUp = false;
  int interval = 0;
  bool checked = false;
  vcl::TShortCut shortCut = vcl::TShortCut::None;
  NotifyMethod onClick = nullptr;
  MouseMethod onMouseDown = nullptr;
  NotifyMethod onTimer = nullptr;
};

struct FormDescription {
  const char* caption;
  int clientWidth;
  int clientHeight;
  int outerWidth;
  int outerHeight;
  unsigned borderIcons;
  NotifyMethod onCreate;
  std::span<const ComponentDescription> components;
};

extern const FormDescription kMainFormDescription;

}  // namespace program
