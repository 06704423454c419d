#pragma once
// The help engine: the help file looked for in the current directory, beside the
// program, then in the installed data directory, and shown by the help viewer, a
// process of its own. A missing file, or one the viewer cannot show, is reported in a
// message box naming it. The main window never waits for the viewer.

#include <string>

namespace desktop {

void ShowHelpContents(const std::string& helpFile);

}  // namespace desktop
