#include "vcl/files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace vcl {
namespace {

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// The names of the current directory's entries that equal each wanted name ignoring
// case, in one reading: a directory may hold thousands of entries (a download folder),
// and only these few are kept.
std::vector<std::vector<std::string>> EntriesMatching(
    const std::vector<std::string>& names, const std::vector<std::optional<std::string>>& found) {
  std::vector<std::vector<std::string>> matches(names.size());
  const std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir("."), closedir);
  if (directory == nullptr) {
    return matches;
  }
  while (const dirent* entry = readdir(directory.get())) {
    const std::string_view entryName(entry->d_name);
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (!found[i] && EqualIgnoringAsciiCase(entryName, names[i])) {
        matches[i].emplace_back(entryName);
      }
    }
  }
  return matches;
}

}  // namespace

bool FileExists(const std::string& name) {
  // stat follows links and never opens the file, so a FIFO or a device cannot block here.
  struct stat status {};
  return stat(name.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::vector<std::optional<std::string>> FindFilesIgnoringCase(
    const std::vector<std::string>& names) {
  std::vector<std::optional<std::string>> found(names.size());
  bool allExact = true;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (FileExists(names[i])) {
      found[i] = names[i];
    } else {
      allExact = false;
    }
  }
  if (allExact) {
    return found;
  }
  std::vector<std::vector<std::string>> matches = EntriesMatching(names, found);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // By byte order, so that the first match does not depend on the order the file
    // system happens to list them in.
    std::sort(matches[i].begin(), matches[i].end());
    for (const std::string& entry : matches[i]) {
      if (FileExists(entry)) {
        found[i] = entry;
        break;
      }
    }
  }
  return found;
}

}  // namespace vcl
