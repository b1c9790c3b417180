// A file's bytes read by its name in an open folder, on POSIX systems: a file nested past the system's
// path length can be reached no other way.
#pragma once

#include "diagnostic/Diagnostic.h"

#include <filesystem>
#include <string>
#include <variant>

namespace files {

// As FileBytes::read, for the entry `name` of the open folder `folder`; `path` names it in a refusal.
std::variant<std::string, diagnostic::Diagnostic> readBytesAt(int folder, const char* name,
                                                              const std::filesystem::path& path);

} // namespace files
