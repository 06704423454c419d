#include "vcl/files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace vcl {
namespace {

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// The entries of the current directory by byte order, so that the first match does not
// depend on the order the file system happens to list them in.
std::vector<std::string> SortedEntriesOfCurrentDirectory() {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir("."), closedir);
  if (directory == nullptr) {
    return names;
  }
  while (const dirent* entry = readdir(directory.get())) {
    names.emplace_back(entry->d_name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

bool FileExists(const std::string& name) {
  // stat follows links and never opens the file, so a FIFO or a device cannot block here.
  struct stat status {};
  return stat(name.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> FindFileIgnoringCase(const std::string& name) {
  if (FileExists(name)) {
    return name;
  }
  for (const std::string& entry : SortedEntriesOfCurrentDirectory()) {
    if (EqualIgnoringAsciiCase(entry, name) && FileExists(entry)) {
      return entry;
    }
  }
  return std::nullopt;
}

}  // namespace vcl
