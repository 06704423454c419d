#pragma once
// Labels: text drawn on the parent's surface.

#include <string>

#include "vcl/controls.h"

namespace vcl {

// Text drawn on the parent's surface; its width follows the text.
class TLabel : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  void SetFont(const TFont& font);
  void SetColor(TColor color);

  void Paint(QPainter& painter) override;

 protected:
  void BoundsChanged() override;  // keeps the width of the text
  void FitSize() override;        // a deferred measure of the text

 private:
  void TextChanged();
  void FitToText();
  std::string caption_;
  TFont font_;
  int textWidth_ = -1;  // of caption_ in font_; -1 until measured
  TColor color_ = clBtnFace;
};

}  // namespace vcl
