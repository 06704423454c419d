#include "app/Unit1.h"

#include "app/form_builder.h"

TMainForm* MainForm = nullptr;

ShortString DisplayText;
ShortString PresetText;
std::int32_t ReferenceTick = 0;
bool CountUp = false;

TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner) {
  MainForm = this;
  app::BuildForm(*this, app::kMainFormDescription);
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
