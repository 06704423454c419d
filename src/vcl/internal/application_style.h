#pragma once
// The style every control is drawn in.

class QStyle;

namespace vcl {

// Fusion, with no gap between the menu bar's items and its standard icons made when
// first drawn or measured. Owned by the application once set.
QStyle* NewApplicationStyle();

}  // namespace vcl
