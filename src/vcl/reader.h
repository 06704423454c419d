#pragma once
// What the program tells a screen reader besides what the controls say of themselves:
// the parts of a picture strip that a reader lists, each with a name, a text and two
// actions, and the moments at which a text is worth telling. It draws nothing and
// changes no control.

#include <functional>
#include <string>

namespace vcl {

class TControl;
class TGraphicControl;

struct TAccessiblePart {
  std::string Name;
  std::function<std::string()> OnGetText;
  // What the reader's "increase" and "decrease" do. They run through the dispatch point,
  // and only while the part takes mouse presses (shown, uncovered, its parent enabled).
  std::function<void()> OnIncrease;
  std::function<void()> OnDecrease;
};

// Lists the control among its parent's parts, after those described before it.
void DescribeAccessiblePart(TGraphicControl& control, TAccessiblePart part);

// Tells a listening reader that the text of the control (a panel's value, a part's
// text) was replaced, once the running handler is done. Several calls in one handler
// tell it once; a call tells it even when the text stayed the same.
void TellReaderText(TControl& control);

}  // namespace vcl
