#include "desktop/process_usage.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace desktop {

std::optional<ProcessUsage> ReadProcessUsage(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  const std::string record{std::istreambuf_iterator<char>(file), {}};
  // proc(5): the name in parentheses may hold spaces and parentheses of its own, so
  // the fields are counted from the last ")": state is the 3rd, utime and stime the
  // 14th and 15th.
  const std::size_t nameEnd = record.rfind(')');
  if (nameEnd == std::string::npos) {
    return std::nullopt;
  }
  std::istringstream fields(record.substr(nameEnd + 1));
  char state = 0;
  std::string skipped;
  fields >> state;
  for (int field = 4; field <= 13; ++field) {
    fields >> skipped;
  }
  unsigned long long user = 0;
  unsigned long long system = 0;
  if (!(fields >> user >> system)) {
    return std::nullopt;
  }
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  const auto milliseconds = static_cast<long long>((user + system) * 1000 /
                                                   static_cast<unsigned long long>(ticksPerSecond));
  return ProcessUsage{std::chrono::milliseconds(milliseconds), state == 'R'};
}

}  // namespace desktop
