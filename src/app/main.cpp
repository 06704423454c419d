// Start-up: the command line, the run time, the application's title and help file, the
// main window and its FormCreate, then the message loop until the window closes.
#include "app/Unit1.h"
#include "sound/tone.h"
#include "vcl/command_line.h"
#include "vcl/run_time.h"

int main(int argc, char** argv) {
  if (const std::optional<int> status = vcl::ReadCommandLine(argc, argv)) {
    return *status;
  }
  vcl::TRunTime runTime(argc, argv);
  if (const std::optional<int> status = vcl::CheckRemainingArguments(argc, argv)) {
    return *status;
  }
  Application->SetTitle("Velsora 1.0");
  Application->SetHelpFile("VELSORA.HLP");
  Application->SetMainForm(new TMainForm(Application));
  MainForm->Show();
  Application->Run();
  // A tone switched on by the last tick must not outlive the window.
  sound::SilenceAtExit();
  return 0;
}
