#pragma once
// A thin frame drawn over one graphic control of a panel, the keyboard's place among its
// pictures. Only the frame's pixels change. Setting a mark tells a listening screen
// reader that the keyboard works on that control now; a panel that is disabled or
// hidden drops its mark.

#include "vcl/graphics.h"

namespace vcl {

class TGraphicControl;
class TWinControl;

// nullptr removes the mark. The control must be one of the panel's children.
void SetMark(TWinControl& panel, TGraphicControl* control, TColor color);
TGraphicControl* Mark(const TWinControl& panel);

}  // namespace vcl
