#include "program/form_description.h"

#include "program/form_builder.h"
#include "sound/rhythm.h"

namespace program {
namespace {

using artwork::Artwork;
using vcl::TAlign;
using vcl::TRect;

// The field of that name, e.g. FIELD(h1): the member pointer and the component's name
// written once.
#define FIELD(name) FieldOf<&TMainForm::name>(#name)

constexpr int kStripHeight = 43;
constexpr int kDigitWidth = 20;

// A digit of the strip packed from the left at its picture's width; it shows 0 at start
// and steps on a press.
constexpr ComponentDescription PackedDigit(FieldRef field, int left) {
  return {.field = field,
          .parent = &TMainForm::pnDisplay,
          .bounds = {left, 0, kDigitWidth, kStripHeight},
          .align = TAlign::alLeft,
          .picture = BuiltInPicture::Artwork,
          .autoSize = true,
          .onMouseDown = &TMainForm::DisplayDown};
}

// A digit stretched to its box instead.
constexpr ComponentDescription StretchedDigit(FieldRef field, TRect bounds, TAlign align) {
  return {.field = field,
          .parent = &TMainForm::pnDisplay,
          .bounds = bounds,
          .align = align,
          .picture = BuiltInPicture::Artwork,
          .stretch = true,
          .onMouseDown = &TMainForm::DisplayDown};
}

// A colon, the point or the spacer, packed from the left at its picture's width.
constexpr ComponentDescription Separator(FieldRef field, int left, int width, Artwork picture) {
  return {.field = field,
          .parent = &TMainForm::pnDisplay,
          .bounds = {left, 0, width, kStripHeight},
          .align = TAlign::alLeft,
          .picture = BuiltInPicture::Artwork,
          .artwork = picture,
          .autoSize = true};
}

// A holder of a digit's picture: never shown.
constexpr ComponentDescription Holder(FieldRef field, Artwork picture) {
  return {.field = field,
          .visible = false,
          .picture = BuiltInPicture::Artwork,
          .artwork = picture,
          .autoSize = true};
}

constexpr ComponentDescription PushButton(FieldRef field, TRect bounds, const char* caption,
                                          int tabOrder, NotifyMethod onClick) {
  return {.field = field,
          .bounds = bounds,
          .caption = caption,
          .arialFont = true,
          .tabOrder = tabOrder,
          .tabStop = true,
          .onClick = onClick};
}

// Lime text on the black About view; the label's width follows its text.
constexpr ComponentDescription AboutLabel(FieldRef field, int left, int top, const char* caption) {
  return {.field = field,
          .parent = &TMainForm::pnAbout,
          .bounds = {left, top, 0, 16},
          .color = vcl::clBlack,
          .caption = caption,
          .arialFont = true,
          .fontColor = vcl::clLime};
}

// An item of the menu bar, or of the menu of `parentItem`.
constexpr ComponentDescription MenuItem(FieldRef field, const char* caption,
                                        NotifyMethod onClick = nullptr,
                                        vcl::TMenuItem* TMainForm::*parentItem = nullptr) {
  return {.field = field, .parentItem = parentItem, .caption = caption, .onClick = onClick};
}

constexpr ComponentDescription WithShortCut(ComponentDescription item, vcl::TShortCut shortCut) {
  item.shortCut = shortCut;
  return item;
}

constexpr ComponentDescription Checked(ComponentDescription item) {
  item.checked = true;
  return item;
}

constexpr ComponentDescription kComponents[] = {
    {.field = FIELD(pnDisplay), .bounds = {0, 0, 190, 43}, .color = vcl::clBlack, .tabOrder = 0},
    // The digit strip, in painting order: later pictures are drawn over earlier ones.
    StretchedDigit(FIELD(l1), {150, 8, 19, 35}, TAlign::alNone),
    Separator(FIELD(imCol2), 96, 10, Artwork::Colon),
    PackedDigit(FIELD(s1), 106),
    PackedDigit(FIELD(m0), 76),
    PackedDigit(FIELD(m1), 56),
    PackedDigit(FIELD(h0), 26),
    Separator(FIELD(imCol1), 46, 10, Artwork::Colon),
    StretchedDigit(FIELD(l0), {167, 8, 19, 35}, TAlign::alNone),
    StretchedDigit(FIELD(s0), {126, 0, 20, 43}, TAlign::alLeft),
    PackedDigit(FIELD(h1), 6),
    Separator(FIELD(imDot), 146, 6, Artwork::DecimalPoint),
    Separator(FIELD(Image2), 0, 6, Artwork::Spacer),

    {.field = FIELD(btHold),
     .bounds = {70, 48, 55, 24},
     .caption = "Lap",
     .arialFont = true,
     .groupIndex = 1,
     .allowAllUp = true},
    Holder(FIELD(i0), Artwork::Digit0),
    Holder(FIELD(i1), Artwork::Digit1),
    Holder(FIELD(i2), Artwork::Digit2),
    Holder(FIELD(i3), Artwork::Digit3),
    Holder(FIELD(i4), Artwork::Digit4),
    Holder(FIELD(i5), Artwork::Digit5),
    Holder(FIELD(i6), Artwork::Digit6),
    Holder(FIELD(i7), Artwork::Digit7),
    Holder(FIELD(i8), Artwork::Digit8),
    Holder(FIELD(i9), Artwork::Digit9),

    PushButton(FIELD(btReset), {135, 48, 55, 24}, "Reset", 2, &TMainForm::btResetClick),
    PushButton(FIELD(btStart), {5, 48, 55, 24}, "Start", 1, &TMainForm::btStartClick),

    // The About view. The contact and web labels end before btOK, which lies on top.
    {.field = FIELD(pnAbout),
     .bounds = {0, 0, 192, 76},
     .align = TAlign::alClient,
     .visible = false,
     .color = vcl::clBlack,
     .tabOrder = 3},
    AboutLabel(FIELD(lb1), 16, 3, kTitle),
    AboutLabel(FIELD(lb2), 16, 20, "by the Velsora authors"),
    AboutLabel(FIELD(lb3), 64, 40, "ask@example"),
    AboutLabel(FIELD(lb4), 48, 57, "example.org"),
    {.field = FIELD(Image1),
     .parent = &TMainForm::pnAbout,
     .bounds = {6, 42, 32, 32},
     .picture = BuiltInPicture::ProgramIcon,
     .autoSize = true},

    {.field = FIELD(btOK),
     .bounds = {155, 47, 33, 24},
     .visible = false,
     .caption = "OK",
     .arialFont = true,
     .tabOrder = 4,
     .onClick = &TMainForm::btOKClick},

    {.field = FIELD(Timer1),
     .enabled = false,
     .interval = static_cast<int>(sound::kTick.count()),
     .onTimer = &TMainForm::UpdateTime},

    {.field = FIELD(MainMenu)},
    MenuItem(FIELD(File1), "&File"),
    MenuItem(FIELD(Exit1), "E&xit", &TMainForm::Exit1Click, &TMainForm::File1),
    MenuItem(FIELD(mnOptions), "&Options"),
    Checked(MenuItem(FIELD(mnSound), "&Sound", &TMainForm::mnSoundClick, &TMainForm::mnOptions)),
    MenuItem(FIELD(mnTime), "&Clock", &TMainForm::mnTimeClick, &TMainForm::mnOptions),
    MenuItem(FIELD(Help1), "&Help"),
    WithShortCut(
        MenuItem(FIELD(mnHelpMe), "&HelpMe!", &TMainForm::mnHelpMeClick, &TMainForm::Help1),
        vcl::TShortCut::F1),
    MenuItem(FIELD(mnAbout), "About...", &TMainForm::mnAboutClick, &TMainForm::Help1),
    MenuItem(FIELD(mnAlarm), "00:00:00.00", &TMainForm::mnAlarmClick),
};

#undef FIELD

}  // namespace

const FormDescription kMainFormDescription = {
    .caption = kTitle,
    .clientWidth = 192,
    .clientHeight = 76,
    .outerWidth = 200,
    .outerHeight = 122,
    .borderIcons = vcl::biSystemMenu | vcl::biMinimize,
    .onCreate = &TMainForm::FormCreate,
    .components = kComponents,
};

}  // namespace program
