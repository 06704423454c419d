#include "vcl/run_time.h"

#include <QApplication>
#include <cstdlib>

#include "vcl/application.h"
#include "vcl/clock.h"
#include "vcl/forms.h"

namespace vcl {
namespace {

// Qt's shared-memory painting waits for the X server after every paint: a wake-up a
// paint, for nothing on a window this small. The user's own choice wins.
void PaintWithoutSharedMemory() {
  setenv("QT_XCB_NO_MITSHM", "1", 0);
}

std::unique_ptr<QApplication> StartQt(int& argc, char** argv) {
  PaintWithoutSharedMemory();
  return std::make_unique<QApplication>(argc, argv);
}

}  // namespace

TRunTime::TRunTime(int& argc, char** argv) : qt_(StartQt(argc, argv)) {
  // Once Qt has set the locale up, and before any form can need it.
  ReadTimeSeparator();
  application_ = std::make_unique<TApplication>();
}

TRunTime::~TRunTime() = default;

}  // namespace vcl
