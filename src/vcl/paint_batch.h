#pragma once
// Gathers what the graphic controls on one parent invalidate during the batch's
// lifetime and hands it to Qt as one region at its end. Qt merges every separate
// update into the widget's dirty region, which costs more than the whole change of a
// digit; eight digits changing at once would pay it eight times.

#include <array>

#include "vcl/win_control.h"

namespace vcl {

class TPaintBatch {
 public:
  // The parent must outlive the batch. Batches on the same parent may nest.
  explicit TPaintBatch(TWinControl& parent);
  ~TPaintBatch();
  TPaintBatch(const TPaintBatch&) = delete;
  TPaintBatch& operator=(const TPaintBatch&) = delete;

 private:
  friend class TControl;
  void Add(const TRect& area);
  void Flush();
  TWinControl& parent_;
  TPaintBatch* outer_;
  // Room for the digit strip's changes; more areas than this flush the batch early.
  std::array<TRect, 8> areas_{};
  int count_ = 0;
};

}  // namespace vcl
