// What the reader fuzz targets share: the line-break forms a reader accepts, and the shape each
// line of a template has whatever its fields hold.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The lines of a text whose line breaks are CR LF, as an editor counts them: a break at the very
// end starts no new line, and an empty text has none.
inline std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string_view::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// A template line as its fixed text makes it: the fixed text it must begin and end with, and
// whether it has no field at all (then `start` is the whole line).
struct LineShape {
    std::string start;
    std::string end;
    bool whole;

    bool fitsLine(std::string_view line) const
    {
        if (whole)
            return line == start;
        return line.size() >= start.size() + end.size() && line.starts_with(start) && line.ends_with(end);
    }
};

// The shapes of a template's lines, from its composition with empty fields and with one byte
// the fixed text never uses in every field.
inline std::vector<LineShape> shapes(std::string_view empty, std::string_view marked)
{
    const std::vector<std::string_view> bare = lines(empty);
    const std::vector<std::string_view> filled = lines(marked);
    std::vector<LineShape> shapes;
    for (std::size_t i = 0; i < bare.size(); ++i) {
        const std::string_view a = bare[i];
        const std::string_view b = filled[i];
        if (a == b) {
            shapes.push_back({std::string(a), "", true});
            continue;
        }
        std::size_t head = 0;
        while (head < a.size() && a[head] == b[head])
            ++head;
        std::size_t tail = 0;
        while (tail < a.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
            ++tail;
        shapes.push_back({std::string(a.substr(0, head)), std::string(a.substr(a.size() - tail)), false});
    }
    return shapes;
}

} // namespace fuzz
