#pragma once
// The help engine: a window of the program's own that shows the contents of a help
// file, looked for in the current directory, beside the program, then in the
// installed data directory. A missing file is reported in a message naming it.

#include <string>

namespace vcl {

void ShowHelpContents(const std::string& helpFile);

}  // namespace vcl
