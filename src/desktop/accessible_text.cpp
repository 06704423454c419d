/*
 * Answers a screen reader's questions about a text from just two things a subclass supplies, Text
 * and CharacterBox.
 */
#include "desktop/accessible_text.h"

#include <algorithm>

namespace desktop {

void ReadOnlyText::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

// A negative end means the end of the text.
QString ReadOnlyText::text(int startOffset, int endOffset) const {
  const QString whole = Text();
  const auto size = static_cast<int>(whole.size());
  const int end = endOffset < 0 ? size : std::min(endOffset, size);
  // The end is limited first, so the range 0 to end is valid for the clamp; text(7, 3) on ten
  // characters starts at 3 and returns an empty string.
  const int start = std::clamp(startOffset, 0, end);
  return whole.mid(start, end - start);
}

QRect ReadOnlyText::characterRect(int offset) const {
  // CharacterBox is asked only for offsets inside the text.
  return offset >= 0 && offset < characterCount() ? CharacterBox(offset) : QRect();
}

int ReadOnlyText::offsetAtPoint(const QPoint& point) const {
  const int count = characterCount();
  for (int offset = 0; offset < count; ++offset) {
    if (CharacterBox(offset).contains(point)) {
      return offset;
    }
  }
  return -1;
}

QString ReadOnlyText::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

}  // namespace desktop
