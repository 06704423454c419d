#pragma once
// How assistive technology sees the layer's controls. The surface of a panel or form
// reads out the name and value its control was given, and lists the speed buttons and
// labels drawn on it after its child widgets. Pictures are not listed: a panel of
// pictures says what they show through its value. Push buttons, the menus and the
// window are Qt's own widgets, which Qt describes itself.

#include <QObject>

namespace vcl {

class TGraphicControl;

// Stands for a graphic control, which has no widget, so that Qt's cache of interfaces
// can hold one for it and drop it when the control (and with it this object) goes.
class StandIn : public QObject {
 public:
  explicit StandIn(TGraphicControl& control) : control_(control) {}
  TGraphicControl& Control() const { return control_; }

 private:
  TGraphicControl& control_;
};

// Makes Qt ask the layer for the interfaces of its surfaces and graphic controls.
void InstallAccessibility();

// Tells assistive technology that a speed button went down or up.
void ReportCheckedChanged(TGraphicControl& control);

}  // namespace vcl
