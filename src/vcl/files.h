#pragma once
// File-system questions the program asks: does a plain file of this name exist, and
// what is it called when the exact name is absent but another case of it is present.

#include <optional>
#include <string>

namespace vcl {

// True only for a plain file (after following symbolic links); directories, FIFOs,
// devices, broken links and link loops are not files here.
bool FileExists(const std::string& name);

// `name` when a plain file of exactly that name exists in the current directory;
// otherwise the first plain file whose name equals it ignoring ASCII case; otherwise none.
std::optional<std::string> FindFileIgnoringCase(const std::string& name);

}  // namespace vcl
