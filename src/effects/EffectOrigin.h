// Origins as the level editor gives them: `2027 692 21`, `(2027, 692, 21)` or `2027,692,21`.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace effects {

class EffectOrigin {
public:
    // Three numbers between blanks or commas, in parentheses or not, as the script writes a point:
    // `(2027, 692, 21)`. None for anything else.
    static std::optional<std::string> parse(std::string_view text);

    // One origin for each line that is not blank, in order; none when a line holds no origin, and
    // `badLine` (from 1) then says which.
    static std::optional<std::vector<std::string>> parseLines(std::string_view text, std::size_t* badLine = nullptr);

    // The three numbers of a point, as written; none for a text that is not three numbers.
    static std::optional<std::array<std::string, 3>> numbersOf(std::string_view text);

    // The point 10 units above an origin, where the game's own levels point an effect: none for a
    // text that is not a point.
    static std::optional<std::string> above(std::string_view origin);
};

} // namespace effects
