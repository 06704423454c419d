// Start-up: the run time, the application's title and help file, the main window and
// its FormCreate, then the message loop until the window closes.
#include "app/Unit1.h"
#include "sound/speaker_hardware.h"
#include "vcl/run_time.h"

int main(int argc, char** argv) {
  vcl::TRunTime runTime(argc, argv);
  Application->SetTitle("Velsora 1.0");
  Application->SetHelpFile("VELSORA.HLP");
  Application->SetMainForm(new TMainForm(Application));
  MainForm->Show();
  Application->Run();
  // A tone switched on by the last tick must not outlive the window.
  sound::SilenceAtExit();
  return 0;
}
