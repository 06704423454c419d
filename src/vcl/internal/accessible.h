#pragma once
// The object that stands for a graphic control before assistive technology, and the
// changes the layer's controls report of themselves, and the notice of a panel. How a reader sees
// each control is the desktop's screen-reader bridge (desktop/screen_reader.h), not this layer's.

#include <QObject>
#include <string>

#include "vcl/reader.h"

namespace vcl {

class TGraphicControl;

// Stands for a graphic control, which has no widget, so that Qt's cache of interfaces
// can hold one for it and drop it when the control (and with it this object) goes. It
// keeps what the program described of the control and what a reader was last told.
class StandIn : public QObject {
 public:
  explicit StandIn(TGraphicControl& control) : control_(control) {}
  TGraphicControl& Control() const { return control_; }

  bool Described() const { return describedOrder_ >= 0; }
  long DescribedOrder() const { return describedOrder_; }
  const TAccessiblePart& Part() const { return part_; }
  void Describe(TAccessiblePart part, long order) {
    part_ = std::move(part);
    describedOrder_ = order;
  }
  std::string toldText;
  bool tellQueued = false;

 private:
  TGraphicControl& control_;
  TAccessiblePart part_;
  long describedOrder_ = -1;
};

// Stands for the notice of a window (what it last announced), a child of the window's
// client widget. It is never shown on screen; assistive technology is told that it
// appears each time it has something new to say.
class Notice : public QObject {
 public:
  explicit Notice(QObject* client) : QObject(client) {}
  std::string text;     // as last announced
  std::string pending;  // gathered for the next announcement
  bool tellQueued = false;
};

// The notice of a window's client widget, or nullptr while it has announced nothing.
Notice* ExistingNotice(const QObject& client);

// Tells assistive technology that a speed button went down or up.
void ReportCheckedChanged(TGraphicControl& control);

// Tells assistive technology where the keyboard works: on the control, or (nullptr)
// on the focused widget again.
void ReportFocus(TGraphicControl* control);

}  // namespace vcl
