// The real platform services and the replaceable set in force.
#include "vcl/services.h"

#include <time.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>

#include "vcl/application.h"
#include "vcl/desktop_hooks.h"
#include "vcl/forms.h"
#include "vcl/internal/qt_look.h"
#include "vcl/local_time.h"

namespace vcl {
namespace {

// Milliseconds of a clock that goes on counting through suspend, wrapping at 2^32.
std::uint32_t BootTimeMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const auto milliseconds = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                            static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000u;
  return static_cast<std::uint32_t>(milliseconds);
}

// Modal to the whole program; its own loop keeps timer ticks coming while it is up.
void ShowErrorBox(const std::string& caption, const std::string& message) {
  TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
  QWidget* parent = main != nullptr && main->Handle()->isVisible() ? main->Handle() : nullptr;
  QMessageBox box(QMessageBox::Critical, ToQString(caption), ToQString(message), QMessageBox::Ok,
                  parent);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

void RunHelpEngine(const std::string& helpFile, int command, std::int32_t) {
  if (command == kHelpContents && Desktop().showHelpContents) {
    Desktop().showHelpContents(helpFile);
  }
}

}  // namespace

PlatformServices RealServices() {
  return PlatformServices{
      .tickCount = BootTimeMilliseconds,
      .timeOfDay = LocalTimeOfDay,
      .errorBox = ShowErrorBox,
      .helpEngine = RunHelpEngine,
      .timerAvailable = [] { return true; },
      .readerListening = QAccessible::isActive,
      .tellReader = [](QAccessibleEvent& change) { QAccessible::updateAccessibility(&change); },
  };
}

PlatformServices& Services() {
  static PlatformServices services = RealServices();
  return services;
}

ScopedServices::ScopedServices(PlatformServices replacement) : saved_(Services()) {
  Services() = std::move(replacement);
}

ScopedServices::~ScopedServices() {
  Services() = std::move(saved_);
}

}  // namespace vcl
