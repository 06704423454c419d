// The main window's start-up: the window built from its description, the strip's
// reading and the keys set up through what display/ offers, then FormCreate with the
// skins and the start texts. It sits above app/, timekeeping/ and display/, so none of
// them reaches up here.
#include "app/Unit1.h"
#include "program/form_builder.h"

TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner) {
  MainForm = this;
  program::BuildForm(*this, program::kMainFormDescription);
  SetActiveControl(btStart);
  DescribeStrip();
  BindKeys();
  Application->Dispatch([this] { OnCreate(this); });
}

void TMainForm::FormCreate(TObject* /*Sender*/) {
  LoadSkins();
  PresetText = "00:00:00.00";
  LongTimeFormat = "hh:mm:ss:  ";
}
