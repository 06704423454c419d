/*
 * Makes plain Return or Enter click the button, leaving other keys to QPushButton.
 */
#include "vcl/internal/push_button.h"

#include <QKeyEvent>

namespace vcl {

void PushButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Keypad Enter carries KeypadModifier itself, so that bit must not count.
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace vcl
