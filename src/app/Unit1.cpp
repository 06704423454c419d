#include "app/Unit1.h"

TMainForm* MainForm = nullptr;

ShortString DisplayText;
ShortString PresetText;
std::int32_t ReferenceTick = 0;
bool CountUp = false;
