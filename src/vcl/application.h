#pragma once
// The application object: the application's title (shown as the X11 icon name, apart
// from the window caption), help file, help command, error box, and the one dispatch
// point through which every event handler runs. It owns the forms.

#include <cstdint>
#include <exception>
#include <string>

#include "vcl/components.h"
#include "vcl/system.h"

namespace vcl {

class TForm;

// The help command that shows the help file's contents.
inline constexpr int kHelpContents = 3;

class TApplication : public TComponent {
 public:
  // Wraps the running QApplication.
  TApplication();
  ~TApplication() override;

  std::string Title() const { return title_; }
  // Writes the icon name of the main window anew at every call.
  void SetTitle(const std::string& title);
  std::string HelpFile() const { return helpFile_; }
  void SetHelpFile(const std::string& helpFile) { helpFile_ = helpFile; }
  // Hands the command to the help engine service; the result is ignored.
  void HelpCommand(int command, std::int32_t data);

  // Runs the handler; whatever it raises ends it and shows the error box. A template,
  // so that passing a lambda copies and allocates nothing: the dispatch point runs
  // five times a second for the timer.
  template <class Handler>
  void Dispatch(Handler&& handler);
  // The error box: the message with "." appended, the title cut to 63 characters.
  void ShowException(const Exception& error);

  TForm* MainForm() const { return mainForm_; }
  void SetMainForm(TForm* form) { mainForm_ = form; }
  // The message loop; returns when the main window has closed.
  int Run();

 private:
  void WriteIconName();
  // The error box itself failed: a warning on the standard error stream.
  static void ReportUnshownError();
  std::string title_;
  std::string helpFile_;
  TForm* mainForm_ = nullptr;
};

extern TApplication* Application;

template <class Handler>
void TApplication::Dispatch(Handler&& handler) {
  // Whatever the handler raises ends it here; Qt never sees an exception.
  try {
    try {
      handler();
    } catch (const Exception& error) {
      ShowException(error);
    } catch (const std::exception& error) {
      ShowException(Exception(error.what()));
    } catch (...) {
      ShowException(Exception("Unexpected error"));
    }
  } catch (...) {
    ReportUnshownError();
  }
}

}  // namespace vcl
