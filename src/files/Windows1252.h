// Windows-1252, the code page most mappers' scripts are written in, which the games read as bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace files {

class Windows1252 {
public:
    // The bytes as UTF-8. Every byte is a character: the five the code page leaves out stand for the
    // control characters of the same numbers, as Windows reads them, so encode() gives back every byte.
    static std::string decode(std::string_view bytes);

    // The text (UTF-8) in the code page's bytes; nothing, with the first character it cannot hold in
    // *refused (U+FFFD for bytes that are not UTF-8).
    static std::optional<std::string> encode(std::string_view text, char32_t* refused);
};

} // namespace files
