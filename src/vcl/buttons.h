#pragma once
// Buttons: the push button, a widget of its own that runs OnClick, and the speed
// button, a toggle drawn on its parent's surface.

#include <string>

#include "vcl/controls.h"
#include "vcl/win_control.h"

namespace vcl {

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* AOwner);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  void SetFont(const TFont& font);
  // Runs OnClick through the application's dispatch point.
  void Click();
  TNotifyEvent OnClick;

 private:
  std::string caption_;
};

// A toggle button drawn on its parent's surface. With a GroupIndex and AllowAllUp, each
// left click released over it flips Down; the right button does nothing.
class TSpeedButton : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  void SetFont(const TFont& font);
  void SetGroupIndex(int groupIndex) { groupIndex_ = groupIndex; }
  void SetAllowAllUp(bool allowAllUp) { allowAllUp_ = allowAllUp; }
  bool Down() const { return down_; }
  void SetDown(bool down);
  // What a left click released over the button does.
  void Click();

  void Paint(QPainter& painter) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  std::string caption_;
  TFont font_;
  int groupIndex_ = 0;
  bool allowAllUp_ = false;
  bool down_ = false;
  bool pressed_ = false;  // left button held since a press on the button
  void ReleaseGroup();
};

}  // namespace vcl
