/*
 * Turns the constant description of the window into live components. BuildForm sets the window's
 * own properties, then walks the component list in order; each entry's create function makes the
 * component, stores it in its field and comes back here to the SetUp overload for its class and,
 * for a control, to Place. Parents are looked up through the form's fields, so a panel, the main
 * menu or a parent menu item must stand earlier in the list than whatever refers to it. The bound
 * events hold the form by reference and must not be called after it is gone.
 */
#include "program/form_builder.h"

#include "app/program_icon.h"
#include "vcl/icon.h"
#include "vcl/pixel_picture.h"

namespace program {
namespace {

vcl::TFont FontOf(const ComponentDescription& d) {
  // Without arialFont the description's fontColor has no effect.
  if (!d.arialFont) {
    return vcl::TFont{};
  }
  // A negative height asks, by the Windows convention, for characters 13 pixels high, not a line
  // cell of 13 pixels.
  return vcl::TFont{.Name = "Arial", .Height = -13, .Bold = true, .Color = d.fontColor};
}

vcl::TPicture ProgramIconPicture() {
  const app::IconPixels icon = app::ProgramIcon();
  return vcl::IconPicture(icon.argb, icon.size);
}

vcl::TPicture PictureOf(const ComponentDescription& d) {
  vcl::TPicture picture;
  switch (d.picture) {
    case BuiltInPicture::None:
      break;
    case BuiltInPicture::Artwork: {
      const artwork::ArtworkPixels art = artwork::BuiltInPixels(d.artwork);
      picture = vcl::PictureOfConstantPixels(art.width, art.height, art.pixels);
      break;
    }
    case BuiltInPicture::ProgramIcon:
      picture = ProgramIconPicture();
      break;
  }
  return picture;
}

// The handler bound to the form. The event holds the form and the address of the
// description's member pointer (which lives as long as the program): small enough for
// std::function to keep in place, so that copying the event at each dispatch allocates
// nothing.
vcl::TNotifyEvent Bound(TMainForm& form, const NotifyMethod& method) {
  // Reads as form.*(*handler): the inner step fetches the member pointer from the description, the
  // outer one calls it on the form.
  return [&form, handler = &method](vcl::TObject* sender) { (form.**handler)(sender); };
}

vcl::TMouseEvent Bound(TMainForm& form, const MouseMethod& method) {
  return [&form, handler = &method](vcl::TObject* sender, vcl::TMouseButton button,
                                    vcl::TShiftState shift, int x,
                                    int y) { (form.**handler)(sender, button, shift, x, y); };
}

void SetUpWinControl(vcl::TWinControl& control, const ComponentDescription& d) {
  control.SetColor(d.color);
  control.SetTabOrder(d.tabOrder);
  control.SetTabStop(d.tabStop);
}

}  // namespace

void SetUp(TMainForm& /*form*/, vcl::TPanel& panel, const ComponentDescription& d) {
  SetUpWinControl(panel, d);
}

void SetUp(TMainForm& form, vcl::TButton& button, const ComponentDescription& d) {
  SetUpWinControl(button, d);
  button.SetFont(FontOf(d));
  button.SetCaption(d.caption);
  // A null member pointer must not be bound: the event would count as set, and calling it would be
  // undefined.
  if (d.onClick != nullptr) {
    button.OnClick = Bound(form, d.onClick);
  }
}

void SetUp(TMainForm& /*form*/, vcl::TSpeedButton& button, const ComponentDescription& d) {
  button.SetFont(FontOf(d));
  button.SetCaption(d.caption);
  button.SetGroupIndex(d.groupIndex);
  button.SetAllowAllUp(d.allowAllUp);
}

void SetUp(TMainForm& /*form*/, vcl::TLabel& label, const ComponentDescription& d) {
  label.SetColor(d.color);
  label.SetFont(FontOf(d));
  label.SetCaption(d.caption);
}

void SetUp(TMainForm& form, vcl::TImage& image, const ComponentDescription& d) {
  image.SetPicture(PictureOf(d));
  image.SetAutoSize(d.autoSize);
  image.SetStretch(d.stretch);
  if (d.onMouseDown != nullptr) {
    image.OnMouseDown = Bound(form, d.onMouseDown);
  }
}

void SetUp(TMainForm& form, vcl::TTimer& timer, const ComponentDescription& d) {
  timer.SetInterval(d.interval);
  timer.SetEnabled(d.enabled);
  // Bound without a test for null, so a timer's description must name a handler.
  timer.OnTimer = Bound(form, d.onTimer);
}

void SetUp(TMainForm& form, vcl::TMainMenu& menu, const ComponentDescription& /*d*/) {
  // Menu items without a parentItem are added through form.Menu(), so this must happen before the
  // first of them is set up.
  form.SetMenu(&menu);
}

void SetUp(TMainForm& form, vcl::TMenuItem& item, const ComponentDescription& d) {
  item.SetCaption(d.caption);
  item.SetChecked(d.checked);
  item.SetShortCut(d.shortCut);
  if (d.onClick != nullptr) {
    item.OnClick = Bound(form, d.onClick);
  }
  // Items appear in the order of the list: File1 has no parentItem and joins the bar, then Exit1
  // is added under File1.
  if (d.parentItem != nullptr) {
    (form.*d.parentItem)->Add(&item);
  } else {
    form.Menu()->Add(&item);
  }
}

void Place(TMainForm& form, vcl::TControl& control, const ComponentDescription& d) {
  // The cast gives both branches one pointer type, since a panel and the form are different
  // classes.
  control.SetParent(d.parent != nullptr ? static_cast<vcl::TWinControl*>(form.*d.parent) : &form);
  control.SetBounds(d.bounds.Left, d.bounds.Top, d.bounds.Width, d.bounds.Height);
  control.SetVisible(d.visible);
  control.SetEnabled(d.enabled);
  control.SetAlign(d.align);
}

void BuildForm(TMainForm& form, const FormDescription& description) {
  form.SetCaption(description.caption);
  form.SetClientSize(description.clientWidth, description.clientHeight);
  form.SetOuterSize(description.outerWidth, description.outerHeight);
  form.SetBorderIcons(description.borderIcons);
  form.SetIcon(ProgramIconPicture());
  // Only bound here; the form's constructor raises the event once everything is built.
  form.OnCreate = Bound(form, description.onCreate);
  for (const ComponentDescription& component : description.components) {
    component.field.create(form, component);
  }
}

}  // namespace program
