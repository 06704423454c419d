#include "vcl/local_time.h"

#include <sys/stat.h>
#include <time.h>

#include <chrono>
#include <cstdlib>

namespace vcl {
namespace {

// What tells one zone file from another: replaced, re-linked or rewritten.
struct FileIdentity {
  bool present = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};

  bool operator==(const FileIdentity& other) const {
    return present == other.present && device == other.device && inode == other.inode &&
           size == other.size && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec;
  }
};

FileIdentity IdentityOf(const char* path) {
  struct stat status {};
  if (stat(path, &status) != 0) {
    return {};
  }
  return {true, status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

// localtime_r reads the zone at its first call only, and tzset() reads it again but
// allocates at every call (glibc copies the zone's name: 1.6 us, measured), so the zone
// file is looked at once a second, a stat (1.3 us), and tzset() runs only when it
// changed. With TZ set, /etc/localtime is not the zone.
void FollowZoneChange(time_t second) {
  static time_t checked = -1;
  static FileIdentity zone;
  static bool read = false;
  if (second == checked) {
    return;
  }
  checked = second;
  if (std::getenv("TZ") != nullptr) {
    return;
  }
  const FileIdentity now = IdentityOf("/etc/localtime");
  if (!read || !(now == zone)) {
    zone = now;
    read = true;
    tzset();
  }
}

}  // namespace

TimeOfDay LocalTimeOfDay() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  FollowZoneChange(now.tv_sec);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const std::chrono::year_month_day date{
      std::chrono::year(local.tm_year + 1900),
      std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
      std::chrono::day(static_cast<unsigned>(local.tm_mday))};
  return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec,
                   static_cast<int>(now.tv_nsec / 10'000'000), std::chrono::sys_days(date)};
}

}  // namespace vcl
