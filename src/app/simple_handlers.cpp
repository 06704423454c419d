// The menu commands that need no subsystem of their own: Exit, the sound option, Help
// and the About view.
#include "app/Unit1.h"
#include "sound/tone.h"

void TMainForm::Exit1Click(TObject* /*Sender*/) {
  Close();
}

void TMainForm::mnSoundClick(TObject* /*Sender*/) {
  mnSound->SetChecked(!mnSound->Checked());
  if (!mnSound->Checked()) {
    sound::ForgetTone();  // whatever the tone's output holds is dropped
  }
}

void TMainForm::mnHelpMeClick(TObject* /*Sender*/) {
  Application->HelpCommand(kHelpContents, 0);
}

void TMainForm::mnAboutClick(TObject* /*Sender*/) {
  pnAbout->SetVisible(true);
  btOK->SetVisible(true);
}

void TMainForm::btOKClick(TObject* /*Sender*/) {
  pnAbout->SetVisible(false);
  btOK->SetVisible(false);
}
