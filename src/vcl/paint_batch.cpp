#include "vcl/paint_batch.h"

#include <QRegion>
#include <QWidget>
#include <algorithm>

#include "vcl/internal/qt_look.h"

namespace vcl {

TPaintBatch::TPaintBatch(TWinControl& parent) : parent_(parent), outer_(parent.paintBatch_) {
  parent_.paintBatch_ = this;
}

TPaintBatch::~TPaintBatch() {
  Flush();
  parent_.paintBatch_ = outer_;
}

void TPaintBatch::Add(const TRect& area) {
  if (area.Width <= 0 || area.Height <= 0) {
    return;
  }
  // Touching or overlapping neighbours on one band, as the digits of a pair are,
  // become one area.
  if (count_ > 0) {
    TRect& last = areas_[static_cast<std::size_t>(count_ - 1)];
    if (area.Top == last.Top && area.Height == last.Height && area.Left >= last.Left &&
        area.Left <= last.Left + last.Width) {
      last.Width = std::max(last.Width, area.Left + area.Width - last.Left);
      return;
    }
  }
  if (count_ == static_cast<int>(areas_.size())) {
    Flush();
  }
  areas_[static_cast<std::size_t>(count_++)] = area;
}

void TPaintBatch::Flush() {
  if (count_ == 0) {
    return;
  }
  QWidget& widget = *parent_.ClientHandle();
  const int count = count_;
  count_ = 0;
  if (count == 1) {
    widget.update(ToQRect(areas_[0]));
  } else if (widget.isVisible() && widget.updatesEnabled()) {
    // QWidget::update would ignore the region here; then it is not built either.
    // Areas added left to right on one band join the region without a merge.
    QRegion region;
    for (int i = 0; i < count; ++i) {
      region += ToQRect(areas_[static_cast<std::size_t>(i)]);
    }
    widget.update(region);
  }
}

}  // namespace vcl
