#pragma once
// Forms and the application object: the window with its caption, border, menu and
// icon; the application's title (shown as the X11 icon name, apart from the window
// caption), help file, help command, error box, and the one dispatch point through
// which every event handler runs.

#include <cstdint>
#include <string>

#include "vcl/controls.h"
#include "vcl/handler_call.h"
#include "vcl/menus.h"

namespace vcl {

enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // The client area's size as laid out; the menu bar comes on top of it.
  void SetClientSize(int width, int height);
  void SetBorderIcons(unsigned icons);
  void SetMenu(TMainMenu* menu);
  TMainMenu* Menu() const { return menu_; }
  void SetIcon(const TPicture& icon);
  // The control that gets the keyboard focus when the window is first shown.
  void SetActiveControl(TWinControl* control) { activeControl_ = control; }

  // The outer size recorded in the description; the first Show centres it on the
  // screen at (screen - size) div 2, each raised to 0.
  void SetOuterSize(int width, int height);
  void Show();
  void Close();
  // While on, the window asks the desktop for the user's attention whenever it is not
  // the active window (its taskbar entry flashes); activating it ends the flashing.
  bool Attention() const { return attention_; }
  void SetAttention(bool attention);

  TNotifyEvent OnCreate;

 protected:
  void VisibleChanged() override;

 private:
  friend class FormWindow;
  // Lays the menu rows and the client area out across the window; keepClient grows or
  // shrinks the window so that the client area keeps its height.
  void LayOutWindow(bool keepClient);
  void WindowClosed();
  // Puts the desktop's request in line with the attention asked for and the activation.
  void UpdateAttention();
  void PlaceOnScreen();
  void WatchMenuRows(bool watch);
  std::string caption_;
  TMainMenu* menu_ = nullptr;
  TWinControl* activeControl_ = nullptr;
  int outerWidth_ = 0;
  int outerHeight_ = 0;
  bool placed_ = false;
  unsigned borderIcons_ = 0;
  bool layingOut_ = false;
  bool attention_ = false;
  bool urgent_ = false;  // as last written to the desktop
};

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

  // Runs the handler; an error of the layer ends it and shows the error box.
  void Dispatch(THandlerCall handler);
  // The error box: the message with "." appended, the title cut to 63 characters.
  void ShowException(const Exception& error);

  TForm* MainForm() const { return mainForm_; }
  void SetMainForm(TForm* form) { mainForm_ = form; }
  // The message loop; returns when the main window has closed.
  int Run();

 private:
  void WriteIconName();
  std::string title_;
  std::string helpFile_;
  TForm* mainForm_ = nullptr;
};

extern TApplication* Application;

}  // namespace vcl
