#include "app/Unit1.h"

#include <type_traits>

#include "app/form_builder.h"
#include "app/form_description.h"
#include "display/preset_keys.h"
#include "display/strip_reading.h"

TMainForm* MainForm = nullptr;

ShortString DisplayText;
ShortString PresetText;
std::int32_t ReferenceTick = 0;
bool CountUp = false;

TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner) {
  MainForm = this;
  app::BuildForm(*this, app::kMainFormDescription);
  BindComponents();
  display::DescribeStrip(*this);
  display::BindKeys(*this);
  Application->Dispatch([this] { OnCreate(this); });
}

void TMainForm::BindComponents() {
  auto bind = [this](auto*& member, const char* name) {
    member = As<std::remove_reference_t<decltype(*member)>>(FindComponent(name));
  };
  bind(pnDisplay, "pnDisplay");
  bind(l1, "l1");
  bind(imCol2, "imCol2");
  bind(s1, "s1");
  bind(m0, "m0");
  bind(m1, "m1");
  bind(h0, "h0");
  bind(imCol1, "imCol1");
  bind(Timer1, "Timer1");
  bind(l0, "l0");
  bind(s0, "s0");
  bind(btReset, "btReset");
  bind(i0, "i0");
  bind(i1, "i1");
  bind(i2, "i2");
  bind(i3, "i3");
  bind(i4, "i4");
  bind(i5, "i5");
  bind(i6, "i6");
  bind(i7, "i7");
  bind(i8, "i8");
  bind(i9, "i9");
  bind(MainMenu, "MainMenu");
  bind(File1, "File1");
  bind(mnOptions, "mnOptions");
  bind(Help1, "Help1");
  bind(Exit1, "Exit1");
  bind(mnHelpMe, "mnHelpMe");
  bind(mnAbout, "mnAbout");
  bind(mnTime, "mnTime");
  bind(h1, "h1");
  bind(imDot, "imDot");
  bind(Image2, "Image2");
  bind(btHold, "btHold");
  bind(btStart, "btStart");
  bind(pnAbout, "pnAbout");
  bind(btOK, "btOK");
  bind(lb2, "lb2");
  bind(lb3, "lb3");
  bind(lb4, "lb4");
  bind(lb1, "lb1");
  bind(Image1, "Image1");
  bind(mnSound, "mnSound");
  bind(mnAlarm, "mnAlarm");
  SetActiveControl(btStart);
}

void TMainForm::FormCreate(TObject* /*Sender*/) {
  LoadSkins();
  PresetText = "00:00:00.00";
  LongTimeFormat = "hh:mm:ss:  ";
}
