/*
 * Holds the main window as constant data: one row for each component, then the form's own
 * properties, which refer to the rows. Order matters: a parent stands above its children, so
 * creation from top to bottom finds the parent already made, and a later row lies over an earlier
 * one. Handlers are given as text, which the compiler cannot check; NotifyHandler and MouseHandler
 * look them up and throw std::logic_error for a name they do not know. The rows use designated
 * initialisers, which C++ requires in the order of the struct's fields; a field left out takes its
 * default from the header.
 */
#include "app/form_description.h"

namespace app {
namespace {

using artwork::Artwork;
using vcl::TAlign;
using vcl::TRect;
// The left-aligned pictures of pnDisplay follow each other without gaps: Image2 covers 0 to 6, h1
// 6 to 26, h0 26 to 46, and so on to imDot, 146 to 152. A changed width therefore shifts the
// pictures to its right. l1 and l0 have no alignment and stand by their bounds: top 8 plus height
// 35 ends at 43, the panel's height. l1 starts at 150, two pixels inside imDot, and l0 at 167, two
// pixels inside l1, which ends at 169, so their places in the list decide which one shows there.
constexpr auto alLeft = TAlign::alLeft;
// Used by pnAbout alone, whose bounds repeat the form's client size of 192 by 76. btOK is a child
// of the form and not of pnAbout, so it does not appear or vanish with the panel: both start
// hidden, and mnAboutClick and btOKClick switch the two together.
constexpr auto alClient = TAlign::alClient;
// Marks a row whose picture is chosen by its artwork field. That field defaults to Digit0 and so
// cannot itself mean "no picture": Image1 takes ProgramIcon and leaves it at Digit0. The digits of
// the strip all start as Digit0, so with the colons and the point it first reads 00:00:00.00, like
// the caption of mnAlarm.
constexpr auto Art = BuiltInPicture::Artwork;

// clang-format off
constexpr ComponentDescription kComponents[] = {
  {.kind = Kind::Panel, .name = "pnDisplay", .bounds = {0, 0, 190, 43}, .color = vcl::clBlack, .tabOrder = 0},
  // The digit strip, in painting order: later pictures are drawn over earlier ones.
  {.kind = Kind::Image, .name = "l1", .parent = "pnDisplay", .bounds = {150, 8, 19, 35}, .picture = Art, .artwork = Artwork::Digit0, .stretch = true, .onMouseDown = "DisplayDown"},
  {.kind = Kind::Image, .name = "imCol2", .parent = "pnDisplay", .bounds = {96, 0, 10, 43}, .align = alLeft, .picture = Art, .artwork = Artwork::Colon, .autoSize = true},
  {.kind = Kind::Image, .name = "s1", .parent = "pnDisplay", .bounds = {106, 0, 20, 43}, .align = alLeft, .picture = Art, .artwork = Artwork::Digit0, .autoSize = true, .onMouseDown = "DisplayDown"},
  {.kind = Kind::Image, .name = "m0", .parent = "pnDisplay", .bounds = {76, 0, 20, 43}, .align = alLeft, .picture = Art, .artwork = Artwork::Digit0, .autoSize = true, .onMouseDown = "DisplayDown"},
  {.kind = Kind::Image, .name = "m1", .parent = "pnDisplay", .bounds = {56, 0, 20, 43}, .align = alLeft, .picture = Art, .artwork = Artwork::Digit0, .autoSize = true, .onMouseDown = "DisplayDown"},
  {.kind = Kind::Image, .name = "h0", .parent = "pnDisplay", .bounds = {26, 0, 20, 43}, .align = alLeft, .picture = Art, .artwork = Artwork::Digit0, .autoSize = true, .onMouseDown = "DisplayDown"},
  {.kind = Kind::Image, .name = "imCol1", .parent = "pnDisplay", .bounds = {46, 0, 10, 43}, .align = alLeft, .picture = Art, .artwork = Artwork::Colon, .autoSize = true},
  {.kind = Kind::Image, .name = "l0", .parent = "pnDisplay", .bounds = {167, 8, 19, 35}, .picture = Art, .artwork = Artwork::Digit0, .stretch = true, .onMouseDown = "DisplayDown"},
  {.kind = Kind::Image, .name = "s0", .parent = "pnDisplay", .bounds = {126, 0, 20, 43}, .align = alLeft, .picture = Art, .artwork = Artwork::Digit0, .stretch = true, .onMouseDown = "DisplayDown"},
  {.kind = Kind::Image, .name = "h1", .parent = "pnDisplay", .bounds = {6, 0, 20, 43}, .align = alLeft, .picture = Art, .artwork = Artwork::Digit0, .autoSize = true, .onMouseDown = "DisplayDown"},
  {.kind = Kind::Image, .name = "imDot", .parent = "pnDisplay", .bounds = {146, 0, 6, 43}, .align = alLeft, .picture = Art, .artwork = Artwork::DecimalPoint, .autoSize = true},
  {.kind = Kind::Image, .name = "Image2", .parent = "pnDisplay", .bounds = {0, 0, 6, 43}, .align = alLeft, .picture = Art, .artwork = Artwork::Spacer, .autoSize = true},

  {.kind = Kind::SpeedButton, .name = "btHold", .bounds = {70, 48, 55, 24}, .caption = "Lap", .arialFont = true, .groupIndex = 1, .allowAllUp = true},
  // The holders of the ten digit pictures: never shown.
  {.kind = Kind::Image, .name = "i0", .visible = false, .picture = Art, .artwork = Artwork::Digit0, .autoSize = true},
  {.kind = Kind::Image, .name = "i1", .visible = false, .picture = Art, .artwork = Artwork::Digit1, .autoSize = true},
  {.kind = Kind::Image, .name = "i2", .visible = false, .picture = Art, .artwork = Artwork::Digit2, .autoSize = true},
  {.kind = Kind::Image, .name = "i3", .visible = false, .picture = Art, .artwork = Artwork::Digit3, .autoSize = true},
  {.kind = Kind::Image, .name = "i4", .visible = false, .picture = Art, .artwork = Artwork::Digit4, .autoSize = true},
  {.kind = Kind::Image, .name = "i5", .visible = false, .picture = Art, .artwork = Artwork::Digit5, .autoSize = true},
  {.kind = Kind::Image, .name = "i6", .visible = false, .picture = Art, .artwork = Artwork::Digit6, .autoSize = true},
  {.kind = Kind::Image, .name = "i7", .visible = false, .picture = Art, .artwork = Artwork::Digit7, .autoSize = true},
  {.kind = Kind::Image, .name = "i8", .visible = false, .picture = Art, .artwork = Artwork::Digit8, .autoSize = true},
  {.kind = Kind::Image, .name = "i9", .visible = false, .picture = Art, .artwork = Artwork::Digit9, .autoSize = true},

  {.kind = Kind::Button, .name = "btReset", .bounds = {135, 48, 55, 24}, .caption = "Reset", .arialFont = true, .tabOrder = 2, .tabStop = true, .onClick = "btResetClick"},
  {.kind = Kind::Button, .name = "btStart", .bounds = {5, 48, 55, 24}, .caption = "Start", .arialFont = true, .tabOrder = 1, .tabStop = true, .onClick = "btStartClick"},

  // The About view. The contact and web labels end before btOK, which lies on top.
  {.kind = Kind::Panel, .name = "pnAbout", .bounds = {0, 0, 192, 76}, .align = alClient, .visible = false, .color = vcl::clBlack, .tabOrder = 3},
  {.kind = Kind::Label, .name = "lb1", .parent = "pnAbout", .bounds = {16, 3, 0, 16}, .color = vcl::clBlack, .caption = "Velsora 1.0", .arialFont = true, .fontColor = vcl::clLime},
  {.kind = Kind::Label, .name = "lb2", .parent = "pnAbout", .bounds = {16, 20, 0, 16}, .color = vcl::clBlack, .caption = "by the Velsora authors", .arialFont = true, .fontColor = vcl::clLime},
  {.kind = Kind::Label, .name = "lb3", .parent = "pnAbout", .bounds = {64, 40, 0, 16}, .color = vcl::clBlack, .caption = "ask@example", .arialFont = true, .fontColor = vcl::clLime},
  {.kind = Kind::Label, .name = "lb4", .parent = "pnAbout", .bounds = {48, 57, 0, 16}, .color = vcl::clBlack, .caption = "example.org", .arialFont = true, .fontColor = vcl::clLime},
  {.kind = Kind::Image, .name = "Image1", .parent = "pnAbout", .bounds = {6, 42, 32, 32}, .picture = BuiltInPicture::ProgramIcon, .autoSize = true},

  {.kind = Kind::Button, .name = "btOK", .bounds = {155, 47, 33, 24}, .visible = false, .caption = "OK", .arialFont = true, .tabOrder = 4, .onClick = "btOKClick"},

  {.kind = Kind::Timer, .name = "Timer1", .enabled = false, .interval = 200, .onTimer = "UpdateTime"},

  {.kind = Kind::MainMenu, .name = "MainMenu"},
  {.kind = Kind::MenuItem, .name = "File1", .caption = "&File"},
  {.kind = Kind::MenuItem, .name = "Exit1", .parent = "File1", .caption = "E&xit", .onClick = "Exit1Click"},
  {.kind = Kind::MenuItem, .name = "mnOptions", .caption = "&Options"},
  {.kind = Kind::MenuItem, .name = "mnSound", .parent = "mnOptions", .caption = "&Sound", .checked = true, .onClick = "mnSoundClick"},
  {.kind = Kind::MenuItem, .name = "mnTime", .parent = "mnOptions", .caption = "&Clock", .onClick = "mnTimeClick"},
  {.kind = Kind::MenuItem, .name = "Help1", .caption = "&Help"},
  {.kind = Kind::MenuItem, .name = "mnHelpMe", .parent = "Help1", .caption = "&HelpMe!", .shortCut = vcl::TShortCut::F1, .onClick = "mnHelpMeClick"},
  {.kind = Kind::MenuItem, .name = "mnAbout", .parent = "Help1", .caption = "About...", .onClick = "mnAboutClick"},
  {.kind = Kind::MenuItem, .name = "mnAlarm", .caption = "00:00:00.00", .onClick = "mnAlarmClick"},
};
// clang-format on

}  // namespace

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be private to its file. The components member is a span and not a copy: it
// points at kComponents, which lives as long as the program, and takes its length from the array,
// so a new row needs no count changed. The outer size exceeds the client size by 8 in width and 46
// in height, the room for what surrounds the client area, so the two pairs belong together.
const FormDescription kMainFormDescription = {
    .caption = "Velsora 1.0",
    .clientWidth = 192,
    .clientHeight = 76,
    .outerWidth = 200,
    .outerHeight = 122,
    .borderIcons = vcl::biSystemMenu | vcl::biMinimize,
    .onCreate = "FormCreate",
    .components = kComponents,
};

}  // namespace app
