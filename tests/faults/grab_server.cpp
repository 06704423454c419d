// grab_server MILLISECONDS: holds the X server as another client may, to stall every
// other client's requests: grabs it, says "grabbed" on standard output, keeps it for
// the given time and lets it go. It draws nothing and reads no events.
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
  const int milliseconds = argc == 2 ? std::atoi(argv[1]) : 0;
  if (milliseconds <= 0) {
    std::fprintf(stderr, "usage: grab_server MILLISECONDS\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "grab_server: cannot open the display\n");
    return 1;
  }
  XGrabServer(display);
  XSync(display, False);
  std::puts("grabbed");
  std::fflush(stdout);
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  XUngrabServer(display);
  XCloseDisplay(display);
  return 0;
}
