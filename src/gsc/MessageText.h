// How a piece of a script shows in a message: printable, cut short, in quotes.
#pragma once

#include "gsc/Token.h"

#include <string>
#include <string_view>

namespace gsc {

// The text as a terminal can show it: bytes outside printable ASCII as \xNN, and long texts cut short.
std::string shown(std::string_view text);
// The text shown in double quotes.
std::string quoted(std::string_view text);
// A token shown in quotes; a string with its own quotes, the end of the file in words.
std::string quoted(const Token& token);

} // namespace gsc
