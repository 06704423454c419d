#include "vcl/run_time.h"

#include <QApplication>

#include "vcl/clock.h"
#include "vcl/forms.h"

namespace vcl {

TRunTime::TRunTime(int& argc, char** argv)
    : qt_(std::make_unique<QApplication>(argc, argv)),
      application_((ReadTimeSeparator(), std::make_unique<TApplication>())) {}

TRunTime::~TRunTime() = default;

}  // namespace vcl
