#pragma once
// Inside the layer only: the widget of a push button. The focused button is the
// default one, so Enter (Return or the keypad's Enter) presses it as Space does.

#include <QPushButton>

namespace vcl {

class PushButton : public QPushButton {
 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vcl
