// The application object: title, help file, the error box and the dispatch point.
#include "vcl/application.h"

#include <QApplication>
#include <QtGlobal>

#include "vcl/desktop_hooks.h"
#include "vcl/forms.h"
#include "vcl/internal/application_style.h"
#include "vcl/internal/form_window.h"
#include "vcl/services.h"

namespace vcl {

TApplication* Application = nullptr;

namespace {

// At most this much of the title heads the error box.
constexpr std::size_t kErrorCaptionLength = 63;

}  // namespace

TApplication::TApplication()
    : TComponent(nullptr), title_(QCoreApplication::applicationName().toStdString()) {
  // The menu font was measured in this style: Fusion needs 189 of the window's 192
  // pixels for the bar's four items (Debian 12, Qt 6.4).
  QApplication::setStyle(NewApplicationStyle());
  Application = this;
}

TApplication::~TApplication() {
  if (Application == this) {
    Application = nullptr;
  }
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  WriteIconName();
}

void TApplication::WriteIconName() {
  if (mainForm_ != nullptr) {
    if (Desktop().writeIconName) {
      Desktop().writeIconName(*mainForm_->Handle(), title_);
    }
    static_cast<FormWindow*>(mainForm_->Handle())->UpdateName(title_);
  }
}

void TApplication::HelpCommand(int command, std::int32_t data) {
  Services().helpEngine(helpFile_, command, data);
}

void TApplication::ReportUnshownError() {
  qWarning("An error could not be reported");
}

void TApplication::ShowException(const Exception& error) {
  Services().errorBox(title_.substr(0, kErrorCaptionLength), error.Message() + ".");
}

int TApplication::Run() {
  return QApplication::exec();
}

}  // namespace vcl
