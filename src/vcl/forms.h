#pragma once
// Forms: the window with its caption, border, menu and icon, the request for the
// user's attention and the desktop notification that goes with it. The application
// object is in vcl/application.h.

#include <string>

#include "vcl/menus.h"
#include "vcl/win_control.h"

namespace vcl {

enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

class TButton;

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
  // Unless the window is the active one, a desktop notification with the summary and
  // body whose one action, named by the key and labelled with the button's caption,
  // clicks the button; until WithdrawNotice. Nothing is shown while the window is active.
  void Notify(const std::string& summary, const std::string& body, const std::string& actionKey,
              TButton& action);
  void WithdrawNotice();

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

}  // namespace vcl
