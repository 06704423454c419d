#pragma once
// The help viewer, a process of its own as the desktop's help engine was: the program
// started again with kHelpViewerOption and the name of a help file (in the folder it
// is started in) shows that file in a window of its own, so that no help file can freeze or crash
// the main window. It answers the program on its standard output, one line each time it is asked:
// "shown" once the contents are laid out and shown, or "message " and the text for the user when
// the file cannot be shown (it then ends, unless its window was already up). A "show" line on its
// standard input shows the file again and raises the window; the end of its input ends it. When its
// window is closed it says "closed", takes no more requests, and ends. It does not start itself;
// HelpViewerProcess does.

namespace desktop {

inline constexpr const char* kHelpViewerOption = "--help-viewer";
// Set by the program, for the viewer it starts, to its own process id: the option is
// taken only from the parent it names. From anyone else it is an unknown option.
inline constexpr const char* kHelpViewerParentVariable = "VELSORA_HELP_VIEWER_PARENT";

// Whether the command line is the viewer's: the option, then a path, from the program
// itself. Checked before any other option, and never listed among them.
bool IsHelpViewerCommand(int argc, char** argv);

// The viewer's whole life, for the path the command line gives; returns its exit code. To the
// desktop it is "Velsora Help": its process name, its X11 class and its name to assistive
// technologies.
int RunHelpViewer(const char* path);

}  // namespace desktop
