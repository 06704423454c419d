#pragma once
// For the screen-reader bridge: a text a screen reader reads and cannot change, with no caret
// and no selection. Qt's AT-SPI bridge passes a text on for every role, where it drops
// the value of most.

#include <QAccessible>

namespace desktop {

class ReadOnlyText : public QAccessibleTextInterface {
 public:
  void selection(int, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override { return static_cast<int>(Text().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override;

 protected:
  virtual QString Text() const = 0;
};

}  // namespace desktop
