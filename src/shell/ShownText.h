// A text as a box shows it: whole for any ordinary text, shortened where a huge line or a huge text
// would take the toolkit minutes to lay out. What is saved always keeps every character.
#pragma once

#include <QString>

#include <string_view>

namespace shell {

class ShownText {
public:
    // A line of more characters than this shows its start and says how much is left out; wrapping a
    // line costs the square of its length.
    static constexpr qsizetype longestLine = 4096;
    // After this many bytes of text the rest is left out, saying how many lines.
    static constexpr qsizetype mostText = 256 * 1024;

    // The text (UTF-8) to show: `text` itself when no line and not the whole is over its limit. Only
    // what is shown is converted, however long the text.
    static QString of(std::string_view text);
};

} // namespace shell
