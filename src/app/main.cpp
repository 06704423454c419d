// Start-up: the standard descriptors, the help viewer's own process, the command line,
// the run time, the application's title and help file, the main window and its
// FormCreate, then the message loop until the window closes or a signal ends it.
#include <optional>

#include "app/Unit1.h"
#include "sound/pc_speaker_output.h"
#include "sound/speaker_hardware.h"
#include "vcl/command_line.h"
#include "vcl/help_viewer.h"
#include "vcl/run_time.h"
#include "vcl/standard_descriptors.h"
#include "vcl/termination_signals.h"

namespace {

int RunProgram(int argc, char** argv) {
  if (const std::optional<int> status = vcl::ReadCommandLine(argc, argv)) {
    return *status;
  }
  vcl::TRunTime runTime(argc, argv);
  if (const std::optional<int> status = vcl::CheckRemainingArguments(argc, argv)) {
    return *status;
  }
  vcl::CatchTerminationSignals(sound::SilenceInSignalHandler);
  Application->SetTitle("Velsora 1.0");
  Application->SetHelpFile("VELSORA.HLP");
  Application->SetMainForm(new TMainForm(Application));
  MainForm->Show();
  Application->Run();
  // A tone switched on by the last tick must not outlive the window.
  sound::SilenceAtExit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  vcl::OpenClosedStandardDescriptors();
  if (vcl::IsHelpViewerCommand(argc, argv)) {
    return vcl::RunHelpViewer(argc, argv);
  }
  const int status = RunProgram(argc, argv);
  vcl::EndByTerminationSignal();
  return status;
}
