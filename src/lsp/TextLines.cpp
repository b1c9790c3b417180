/*
 * Converts between byte positions in UTF-8 text and lines with UTF-16 units. The constructor
 * records where each line starts; the conversions find a line through that table, then step over
 * its characters to turn bytes into units or back. Positions out of range are clamped.
 */
#include "lsp/TextLines.h"

#include <algorithm>

namespace lsp {

namespace {

// The bytes of the UTF-8 character that begins `text`, and its UTF-16 units; one byte, one unit when it is
// not a valid beginning.
struct Character {
    std::size_t bytes;
    int units;
};

Character firstCharacter(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t bytes = 1;
    int units = 1;
    // A four-byte character needs a surrogate pair in UTF-16, hence two units. Lead bytes 80 to C1
    // and F5 to FF stay at one byte.
    if (lead >= 0xF0 && lead <= 0xF4) {
        bytes = 4;
        units = 2;
    } else if (lead >= 0xE0) {
        bytes = lead <= 0xEF ? 3 : 1;
    } else if (lead >= 0xC2) {
        bytes = 2;
    }
    // A column inside a character cuts the view short; the bytes left of it then count one unit
    // each.
    if (bytes > text.size())
        return {1, 1};
    for (std::size_t i = 1; i < bytes; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return {1, 1};
    return {bytes, units};
}

} // namespace

int utf16Length(std::string_view text)
{
    int units = 0;
    while (!text.empty()) {
        const Character c = firstCharacter(text);
        units += c.units;
        text.remove_prefix(c.bytes);
    }
    return units;
}

TextLines::TextLines(std::string_view text) : text_(text)
{
    // The first line starts at 0 even in an empty text, so there is at least one line to clamp to.
    starts_.push_back(0);
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
        starts_.push_back(at + 1);
}

std::string_view TextLines::line(int line) const
{
    if (line < 0 || line >= lineCount())
        return {};
    const std::size_t begin = starts_[static_cast<std::size_t>(line)];
    const std::size_t end = line + 1 < lineCount() ? starts_[static_cast<std::size_t>(line) + 1] - 1 : text_.size();
    std::string_view text = text_.substr(begin, end - begin);
    if (text.ends_with('\r'))
        text.remove_suffix(1);
    return text;
}

Place TextLines::placeOf(int line, int column) const
{
    const int index = std::clamp(line - 1, 0, lineCount() - 1);
    const std::string_view text = this->line(index);
    const std::size_t bytes = std::min(static_cast<std::size_t>(std::max(column - 1, 0)), text.size());
    return {index, utf16Length(text.substr(0, bytes))};
}

Place TextLines::placeAt(std::size_t offset) const
{
    offset = std::min(offset, text_.size());
    // Finds the first start beyond the offset; the line is the one before it. With starts 0, 4 and
    // 9, offset 4 gives index 1.
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
    const auto index = static_cast<int>(after - starts_.begin()) - 1;
    const std::size_t begin = starts_[static_cast<std::size_t>(index)];
    const std::string_view text = line(index);
    return {index, utf16Length(text.substr(0, std::min(offset - begin, text.size())))};
}

std::size_t TextLines::offsetOf(Place place) const
{
    if (place.line < 0)
        return 0;
    if (place.line >= lineCount())
        return text_.size();
    std::string_view text = line(place.line);
    const std::size_t begin = starts_[static_cast<std::size_t>(place.line)];
    std::size_t at = 0;
    // A place between the two units of a surrogate pair lands after the whole character.
    for (int units = 0; units < place.character && at < text.size();) {
        const Character c = firstCharacter(text.substr(at));
        units += c.units;
        at += c.bytes;
    }
    return begin + at;
}

} // namespace lsp
