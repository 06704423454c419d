// What the program tells a screen reader of its picture strip: the described parts and
// their texts, told once the running handler is done.
#include "vcl/reader.h"

#include <QAccessible>
#include <QWidget>
#include <functional>

#include "vcl/controls.h"
#include "vcl/internal/accessible.h"
#include "vcl/internal/qt_look.h"
#include "vcl/services.h"
#include "vcl/win_control.h"

namespace vcl {
namespace {

// Qt reads the text when the event is made: the handler that changed it must be done.
void TellTextLater(QObject* context, bool& queued, std::function<void()> tell) {
  if (queued || !Services().readerListening()) {
    return;
  }
  queued = true;
  QMetaObject::invokeMethod(
      context,
      [&queued, tell = std::move(tell)] {
        queued = false;
        tell();
      },
      Qt::QueuedConnection);
}

void TellTextUpdate(QObject* object, std::string& told, const std::string& text) {
  QAccessibleTextUpdateEvent event(object, 0, ToQString(told), ToQString(text));
  told = text;
  Services().tellReader(event);
}

}  // namespace

void DescribeAccessiblePart(TGraphicControl& control, TAccessiblePart part) {
  static long described = 0;
  static_cast<StandIn*>(control.AccessibleObject())->Describe(std::move(part), described++);
}

void TellReaderText(TControl& control) {
  if (auto* panel = dynamic_cast<TWinControl*>(&control)) {
    TellTextLater(panel->client_, panel->accessibleReportQueued_, [panel] {
      const auto& getValue = panel->OnGetAccessibleValue;
      TellTextUpdate(panel->client_, panel->accessibleValue_, getValue ? getValue() : "");
    });
    return;
  }
  auto* standIn = static_cast<StandIn*>(static_cast<TGraphicControl&>(control).AccessibleObject());
  TellTextLater(standIn, standIn->tellQueued, [standIn] {
    const auto& getText = standIn->Part().OnGetText;
    TellTextUpdate(standIn, standIn->toldText, getText ? getText() : "");
  });
}

}  // namespace vcl
