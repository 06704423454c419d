// map_watch PROGRAM [ARGS...]: starts the program and times its start-up, from just
// before the exec to the X server's report that the program's first top-level window
// is mapped. Prints "pid=<pid> startup_ms=<ms>" once that happens, then stays the
// program's parent until it ends, passing on SIGTERM and SIGINT, and exits with its
// status. The display must be one on which nothing else maps windows.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

pid_t child = 0;

void PassOn(int signal) {
  if (child > 0) {
    kill(child, signal);
  }
}

double NowMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Watches the root for windows being mapped on it; the round trip makes sure the server
// has the selection before the program starts.
xcb_connection_t* WatchRoot() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    return nullptr;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  return connection;
}

// Waits for the first window mapped on the root that is not an override-redirect one
// (a tooltip or a menu); false when the connection ends first.
bool WaitForMap(xcb_connection_t* connection) {
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                        !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
    free(event);
    if (mapped) {
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: map_watch PROGRAM [ARGS...]\n", stderr);
    return 2;
  }
  xcb_connection_t* connection = WatchRoot();
  if (connection == nullptr) {
    std::fputs("map_watch: cannot open the display\n", stderr);
    return 2;
  }
  signal(SIGTERM, PassOn);
  signal(SIGINT, PassOn);
  const double start = NowMilliseconds();
  child = fork();
  if (child == 0) {
    close(xcb_get_file_descriptor(connection));  // not xcb_disconnect: it shuts the socket down
    execvp(argv[1], argv + 1);
    std::perror("map_watch: exec");
    _exit(127);
  }
  if (WaitForMap(connection)) {
    std::printf("pid=%d startup_ms=%.2f\n", static_cast<int>(child), NowMilliseconds() - start);
    std::fflush(stdout);
  }
  xcb_disconnect(connection);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
