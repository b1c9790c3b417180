/*
 * Turns script text into a form fit for a message. Both forms of quoted build on shown, except
 * that an end token becomes fixed words.
 */
#include "gsc/MessageText.h"

#include <cstddef>
#include <cstdio>

namespace gsc {

namespace {

constexpr std::size_t kMaxShownLength = 40;

} // namespace

std::string shown(std::string_view text)
{
    std::string out;
    // The limit counts bytes of the text, not characters written: 41 letters end as 40 and three
    // dots, while 40 escaped bytes give 160 characters and no dots.
    const bool cut = text.size() > kMaxShownLength;
    for (char c : text.substr(0, kMaxShownLength)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            out += c;
        } else {
            // Backslash, x, two hex digits and the closing null make five.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    if (cut)
        out += "...";
    return out;
}

// Appended piece by piece: gcc 12 warns wrongly of overlapping copies in "\"" + text at -O3.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    out += shown(text);
    out += '"';
    return out;
}

std::string quoted(const Token& token)
{
    if (token.kind == TokenKind::End)
        return "the end of the file";
    if (token.kind == TokenKind::String || token.kind == TokenKind::LocalizedString)
        return shown(token.text);
    return quoted(token.text);
}

} // namespace gsc
