#pragma once
// For the screen-reader bridge: a text a screen reader reads and cannot change, with no caret
// and no selection, each character where it is shown (a reader's flat review drops text
// without a place on screen). Qt's AT-SPI bridge passes a text on for every role, where
// it drops the value of most.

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
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override;

 protected:
  virtual QString Text() const = 0;
  // The character's rectangle in screen coordinates, for an offset within the text.
  virtual QRect CharacterBox(int offset) const = 0;
};

}  // namespace desktop
