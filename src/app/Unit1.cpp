// The unit's globals: the main window and the run's state besides the role flags. The
// window is built and started up by program/main_form.cpp.
#include "app/Unit1.h"

TMainForm* MainForm = nullptr;

ShortString DisplayText;
ShortString PresetText;
std::int32_t ReferenceTick = 0;
bool CountUp = false;
