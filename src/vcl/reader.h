#pragma once
// What the program tells a screen reader besides what the controls say of themselves:
// the parts of a picture strip that a reader lists, each with a name, a text, a value
// and two actions, the moments at which a text is worth telling, and the moments worth
// announcing. It draws nothing and changes no control.

#include <functional>
#include <string>

namespace vcl {

class TControl;
class TGraphicControl;

struct TAccessiblePart {
  std::string Name;
  std::function<std::string()> OnGetText;
  // A part with a value (a reader's spin button) gives it here, from 0 to maximumValue
  // in steps of 1, and what setting it does, run as the actions are.
  std::function<int()> OnGetValue;
  int maximumValue = 0;
  std::function<void(int)> OnSetValue;
  // What the reader's "increase" and "decrease" do. They run through the dispatch point,
  // and only while the part takes mouse presses (shown, uncovered, its parent enabled).
  std::function<void()> OnIncrease;
  std::function<void()> OnDecrease;
};

// Lists the control among its parent's parts, after those described before it.
void DescribeAccessiblePart(TGraphicControl& control, TAccessiblePart part);

// Tells a listening reader that the text of the control (a panel's value, a part's
// text) was replaced, once the running handler is done. Several calls in one handler
// tell it once; a call tells it even when the text stayed the same. A part with a value
// tells its value too.
void TellReaderText(TControl& control);

// Announces a moment to a listening reader, whatever has the focus: the notice of the
// control's window appears with this text once the running handler is done. The texts
// of several calls in one handler make one notice, in the order of the calls.
void TellReaderNotice(TControl& control, const std::string& text);

// A caption as a reader says it: "&x" shows x underlined and "&&" shows "&".
std::string WithoutAccelerators(const std::string& caption);

}  // namespace vcl
