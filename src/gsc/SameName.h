// Whether two names are the same name in a script, which ignores letter case.
#pragma once

#include <string>
#include <string_view>

namespace gsc {

// Compares ASCII letters without regard to case and every other byte as it is.
bool sameName(std::string_view a, std::string_view b);

// The name with its ASCII letters in lower case: one key for all the ways of writing it.
std::string lowerName(std::string_view name);

} // namespace gsc
