#pragma once
// File-system questions the program asks: does a plain file of this name exist, and
// what is it called when the exact name is absent but another case of it is present.

#include <optional>
#include <string>
#include <vector>

namespace vcl {

// True only for a plain file (after following symbolic links); directories, FIFOs,
// devices, broken links and link loops are not files here.
bool FileExists(const std::string& name);

// For each name, in order: the name when a plain file of exactly that name exists in the
// current directory; otherwise the first plain file, in byte order, whose name equals it
// ignoring ASCII case; otherwise none. The directory is read at most once for all the
// names, and only when one of them has no exact match.
std::vector<std::optional<std::string>> FindFilesIgnoringCase(
    const std::vector<std::string>& names);

}  // namespace vcl
