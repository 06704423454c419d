/*
 * Turns a table of component descriptions into the live window. The form's own properties are set
 * first; then each entry is created with the form as owner, given its properties, named and, if it
 * is a control, placed. Parents are found by name among the components already made, so an entry
 * must follow its parent in the table, and the main menu must come before its items.
 */
#include "app/form_builder.h"

#include "app/Unit1.h"
#include "app/program_icon.h"
#include "app/published_methods.h"
#include "vcl/icon.h"
#include "vcl/pixel_picture.h"

namespace app {
namespace {

// Without the Arial flag the entry gets a default-constructed font, and its fontColor is not used.
vcl::TFont FontOf(const ComponentDescription& d) {
  if (!d.arialFont) {
    return vcl::TFont{};
  }
  return vcl::TFont{.Name = "Arial", .Height = -13, .Bold = true, .Color = d.fontColor};
}

// An entry with neither artwork nor the program icon gets an empty picture; its image is still
// created.
vcl::TPicture PictureOf(const ComponentDescription& d) {
  vcl::TPicture picture;
  if (d.picture == BuiltInPicture::Artwork) {
    const display::ArtworkPixels art = display::BuiltInPixels(d.artwork);
    picture = vcl::PictureOfConstantPixels(art.width, art.height, art.pixels);
  } else if (d.picture == BuiltInPicture::ProgramIcon) {
    picture = vcl::LoadIconPicture(ProgramIconFile());
  }
  return picture;
}

// Relies on the Name that Create sets once a component is built, so a component cannot be looked
// up while it is being made.
template <class T>
T* Named(const TMainForm& form, const char* name) {
  return vcl::As<T>(form.FindComponent(name));
}

// An entry without a parent goes directly on the form.
void Place(TMainForm& form, vcl::TControl& control, const ComponentDescription& d) {
  control.SetParent(d.parent ? Named<vcl::TWinControl>(form, d.parent) : &form);
  control.SetBounds(d.bounds.Left, d.bounds.Top, d.bounds.Width, d.bounds.Height);
  control.SetVisible(d.visible);
  control.SetEnabled(d.enabled);
}

void SetUpWinControl(vcl::TWinControl& control, const ComponentDescription& d) {
  control.SetColor(d.color);
  control.SetTabOrder(d.tabOrder);
  control.SetTabStop(d.tabStop);
}

// Sets only what is particular to the kind; parent, bounds, visibility and alignment are left to
// Create and Place.
vcl::TComponent* CreateControl(TMainForm& form, const ComponentDescription& d) {
  switch (d.kind) {
    case Kind::Panel: {
      auto* panel = new vcl::TPanel(&form);
      SetUpWinControl(*panel, d);
      return panel;
    }
    case Kind::Button: {
      auto* button = new vcl::TButton(&form);
      SetUpWinControl(*button, d);
      button->SetFont(FontOf(d));
      button->SetCaption(d.caption);
      button->OnClick = NotifyHandler(form, d.onClick);
      return button;
    }
    case Kind::SpeedButton: {
      auto* button = new vcl::TSpeedButton(&form);
      button->SetFont(FontOf(d));
      button->SetCaption(d.caption);
      button->SetGroupIndex(d.groupIndex);
      button->SetAllowAllUp(d.allowAllUp);
      return button;
    }
    case Kind::Label: {
      auto* label = new vcl::TLabel(&form);
      label->SetColor(d.color);
      label->SetFont(FontOf(d));
      label->SetCaption(d.caption);
      return label;
    }
    default: {  // Kind::Image; the other kinds are no controls and never come here
      auto* image = new vcl::TImage(&form);
      image->SetPicture(PictureOf(d));
      image->SetAutoSize(d.autoSize);
      image->SetStretch(d.stretch);
      if (d.onMouseDown) {
        image->OnMouseDown = MouseHandler(form, d.onMouseDown);
      }
      return image;
    }
  }
}

vcl::TComponent* CreateMenuPart(TMainForm& form, const ComponentDescription& d) {
  if (d.kind == Kind::MainMenu) {
    auto* menu = new vcl::TMainMenu(&form);
    form.SetMenu(menu);
    return menu;
  }
  auto* item = new vcl::TMenuItem(&form);
  item->SetCaption(d.caption);
  item->SetChecked(d.checked);
  item->SetShortCut(d.shortCut);
  if (d.onClick) {
    item->OnClick = NotifyHandler(form, d.onClick);
  }
  // An item with a parent becomes an entry of that menu item; one without goes on the form's main
  // menu, which SetMenu must have set by then.
  if (d.parent) {
    Named<vcl::TMenuItem>(form, d.parent)->Add(item);
  } else {
    form.Menu()->Add(item);
  }
  return item;
}

vcl::TComponent* CreateTimer(TMainForm& form, const ComponentDescription& d) {
  auto* timer = new vcl::TTimer(&form);
  timer->SetInterval(d.interval);
  timer->SetEnabled(d.enabled);
  timer->OnTimer = NotifyHandler(form, d.onTimer);
  return timer;
}

void Create(TMainForm& form, const ComponentDescription& d) {
  if (d.kind == Kind::Timer) {
    CreateTimer(form, d)->Name = d.name;
    return;
  }
  if (d.kind == Kind::MainMenu || d.kind == Kind::MenuItem) {
    CreateMenuPart(form, d)->Name = d.name;
    return;
  }
  // The timer and menu kinds have returned above, so CreateControl has made a control and the
  // static_cast holds.
  auto* control = static_cast<vcl::TControl*>(CreateControl(form, d));
  control->Name = d.name;
  Place(form, *control, d);
  // Aligned last, so that the packing sees the picture's own size.
  control->SetAlign(d.align);
}

}  // namespace

void BuildForm(TMainForm& form, const FormDescription& description) {
  form.SetCaption(description.caption);
  form.SetClientSize(description.clientWidth, description.clientHeight);
  form.SetOuterSize(description.outerWidth, description.outerHeight);
  form.SetBorderIcons(description.borderIcons);
  form.SetIcon(vcl::LoadIconPicture(ProgramIconFile()));
  // Only stores the handler: the components it may use do not exist until the loop below has run.
  form.OnCreate = NotifyHandler(form, description.onCreate);
  for (const ComponentDescription& component : description.components) {
    Create(form, component);
  }
}

}  // namespace app
