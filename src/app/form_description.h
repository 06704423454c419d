#pragma once
// The main window's description: the window's own properties and every component with
// its kind, parent, place, look, start state and bound events, listed in creation
// order (which is also the stacking order of window-like controls and the painting
// order of the pictures on one parent). It holds data only; form_builder.cpp reads it.

#include <optional>
#include <span>

#include "artwork/artwork.h"
#include "vcl/controls.h"
#include "vcl/forms.h"
#include "vcl/menus.h"

namespace app {

enum class Kind { Panel, Image, Button, SpeedButton, Label, Timer, MainMenu, MenuItem };

// Pictures a component may show at creation.
enum class BuiltInPicture { None, Artwork, ProgramIcon };

struct ComponentDescription {
  Kind kind;
  const char* name;
  const char* parent = nullptr;  // nullptr: the form itself (for menu items, the menu)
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
  const char* onClick = nullptr;
  const char* onMouseDown = nullptr;
  const char* onTimer = nullptr;
};

struct FormDescription {
  const char* caption;
  int clientWidth;
  int clientHeight;
  int outerWidth;
  int outerHeight;
  unsigned borderIcons;
  const char* onCreate;
  std::span<const ComponentDescription> components;
};

extern const FormDescription kMainFormDescription;

}  // namespace app
