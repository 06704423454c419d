// What the program tells a screen reader of its picture strip: the described parts,
// their texts and values, and the notices of its panels, told once the running handler
// is done.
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

Notice& NoticeOf(QObject& client) {
  Notice* notice = ExistingNotice(client);
  return notice != nullptr ? *notice : *new Notice(&client);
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
    const TAccessiblePart& part = standIn->Part();
    TellTextUpdate(standIn, standIn->toldText, part.OnGetText ? part.OnGetText() : "");
    if (part.OnGetValue) {
      QAccessibleValueChangeEvent event(standIn, part.OnGetValue());
      Services().tellReader(event);
    }
  });
}

Notice* ExistingNotice(const QObject& client) {
  for (QObject* child : client.children()) {
    if (auto* notice = dynamic_cast<Notice*>(child)) {
      return notice;
    }
  }
  return nullptr;
}

void TellReaderNotice(TControl& control, const std::string& text) {
  // One notice for the window, so that what one handler announces is said at once.
  auto* window = dynamic_cast<TWinControl*>(&control);
  window = window != nullptr ? window : control.Parent();
  while (window != nullptr && window->Parent() != nullptr) {
    window = window->Parent();
  }
  if (window == nullptr || window->ClientHandle() == nullptr || !Services().readerListening()) {
    return;
  }
  Notice& notice = NoticeOf(*window->ClientHandle());
  notice.pending += (notice.pending.empty() ? "" : ". ") + text;
  TellTextLater(&notice, notice.tellQueued, [&notice] {
    notice.text = std::move(notice.pending);
    notice.pending.clear();
    // Orca presents a notification when it appears, whatever has the focus.
    QAccessibleEvent event(&notice, QAccessible::ObjectShow);
    Services().tellReader(event);
  });
}

std::string WithoutAccelerators(const std::string& caption) {
  std::string text;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && ++i == caption.size()) {
      break;
    }
    text += caption[i];
  }
  return text;
}

}  // namespace vcl
