#pragma once
// The main window's description: the window's own properties and every component with
// its field, parent, place, look, start state and bound events, listed in creation
// order (which is also the stacking order of window-like controls and the painting
// order of the pictures on one parent). Fields and handlers are named by member
// pointer, so the compiler checks every binding. It holds data only; form_builder.cpp
// reads it.

#include <span>
#include <type_traits>
#include <utility>

#include "app/Unit1.h"
#include "artwork/artwork.h"

namespace program {

enum class Kind { Panel, Image, Button, SpeedButton, Label, Timer, MainMenu, MenuItem };

// The kind of component a field holds; a field of any other type does not compile.
constexpr Kind KindOf(const vcl::TPanel*) {
  return Kind::Panel;
}
constexpr Kind KindOf(const vcl::TImage*) {
  return Kind::Image;
}
constexpr Kind KindOf(const vcl::TButton*) {
  return Kind::Button;
}
constexpr Kind KindOf(const vcl::TSpeedButton*) {
  return Kind::SpeedButton;
}
constexpr Kind KindOf(const vcl::TLabel*) {
  return Kind::Label;
}
constexpr Kind KindOf(const vcl::TTimer*) {
  return Kind::Timer;
}
constexpr Kind KindOf(const vcl::TMainMenu*) {
  return Kind::MainMenu;
}
constexpr Kind KindOf(const vcl::TMenuItem*) {
  return Kind::MenuItem;
}

// The component class of a field of TMainForm, e.g. vcl::TImage for &TMainForm::h1.
template <auto Field>
using ComponentOf =
    std::remove_pointer_t<std::remove_reference_t<decltype(std::declval<TMainForm&>().*Field)>>;

// Creates the component of the field's type, owned by the form, and keeps it there.
template <auto Field>
vcl::TComponent* Make(TMainForm& form) {
  auto* component = new ComponentOf<Field>(&form);
  form.*Field = component;
  return component;
}

// A component's field of TMainForm: its kind follows from the field's type, and its
// name is the field's.
struct FieldRef {
  Kind kind;
  const char* name;
  vcl::TComponent* (*make)(TMainForm& form);
};

template <auto Field>
constexpr FieldRef FieldOf(const char* name) {
  return {KindOf(static_cast<const ComponentOf<Field>*>(nullptr)), name, &Make<Field>};
}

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
