// Start-up: the standard descriptors and broken pipes, the help viewer's own process,
// the command line, the platform, the run time and the desktop's ties, the
// application's title and help file, the main window and its FormCreate, then the
// message loop until the window closes or a signal ends it.
#include <optional>

#include "app/Unit1.h"
#include "desktop/command_line.h"
#include "desktop/desktop.h"
#include "desktop/help_viewer.h"
#include "desktop/platform_choice.h"
#include "desktop/standard_descriptors.h"
#include "desktop/termination_signals.h"
#include "sound/pc_speaker_output.h"
#include "sound/speaker_hardware.h"
#include "vcl/run_time.h"

namespace {

int RunProgram(int argc, char** argv) {
  if (const std::optional<int> status = desktop::ReadCommandLine(argc, argv)) {
    return *status;
  }
  desktop::ChoosePlatform();
  vcl::TRunTime runTime(argc, argv);
  desktop::Install();
  if (const std::optional<int> status = desktop::CheckRemainingArguments(argc, argv)) {
    return *status;
  }
  desktop::CatchTerminationSignals(sound::SilenceInSignalHandler, sound::SoundAgain);
  Application->SetTitle(kTitle);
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
  desktop::OpenClosedStandardDescriptors();
  desktop::KeepBrokenPipesFromEnding();
  if (desktop::IsHelpViewerCommand(argc, argv)) {
    return desktop::RunHelpViewer(argv[2]);
  }
  const int status = RunProgram(argc, argv);
  desktop::EndByTerminationSignal();
  return status;
}
