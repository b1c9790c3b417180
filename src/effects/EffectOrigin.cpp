/*
 * Reads points typed or pasted as text and writes them back in the script's form. All the public
 * functions rest on numbers, which splits a text into exactly three number texts or refuses it;
 * parseLines reaches it through parse, line by line. The numbers stay text, so their digits come
 * out as typed; only above turns one, the third, into a value.
 */
#include "effects/EffectOrigin.h"

#include <array>
#include <charconv>
#include <system_error>

namespace effects {

namespace {

bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',';
}

// `-12`, `.5`, `5.`, `+3.25`: a sign, digits with one point among them, at least one digit.
bool isNumber(std::string_view text)
{
    // One sign at most is dropped, so "--5" fails on its second minus.
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    bool digit = false;
    bool point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    // Refuses an empty text, a sign alone and a point alone.
    return digit;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The views returned point into the caller's text, which must outlive them.
std::optional<std::array<std::string_view, 3>> numbers(std::string_view text)
{
    text = trimmed(text);
    // Parentheses go only as a pair; in "(1 2 3" the first piece stays "(1", which isNumber
    // refuses.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        text = trimmed(text.substr(1, text.size() - 2));
    std::array<std::string_view, 3> found;
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // Blanks around one comma, or blanks alone, part two numbers.
        std::size_t commas = 0;
        const std::size_t start = at;
        while (at < text.size() && isSeparator(text[at]))
            commas += text[at++] == ',' ? 1 : 0;
        // The blanks at the ends are trimmed already, so a separator at the start is a comma, as
        // in ",1 2 3". Two commas in one gap, as in "1,,2 3", would mean a missing number.
        if ((start == 0 && at > 0) || commas > 1)
            return std::nullopt;
        // Reached when a comma ends the text, as in "1,2,3,".
        if (at == text.size())
            return std::nullopt;
        const std::size_t begin = at;
        while (at < text.size() && !isSeparator(text[at]))
            ++at;
        // Must come before the store below, which would write a fourth number past the array.
        if (count == 3)
            return std::nullopt;
        found[count++] = text.substr(begin, at - begin);
        if (!isNumber(found[count - 1]))
            return std::nullopt;
    }
    if (count != 3)
        return std::nullopt;
    return found;
}

} // namespace

std::optional<std::string> EffectOrigin::parse(std::string_view text)
{
    const auto found = numbers(text);
    if (!found)
        return std::nullopt;
    return "(" + std::string((*found)[0]) + ", " + std::string((*found)[1]) + ", " + std::string((*found)[2]) + ")";
}

std::optional<std::vector<std::string>> EffectOrigin::parseLines(std::string_view text, std::size_t* badLine)
{
    std::vector<std::string> origins;
    std::size_t line = 0;
    while (!text.empty()) {
        ++line;
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view one = text.substr(0, end);
        // The break itself stays at the front of the rest for the step below. The npos case is
        // apart because substr throws for a start past the end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end);
        // A CR LF pair is one break; taken as two it would put badLine too high.
        if (text.starts_with("\r\n"))
            text.remove_prefix(2);
        else if (!text.empty())
            text.remove_prefix(1);
        if (trimmed(one).empty())
            continue;
        std::optional<std::string> origin = parse(one);
        if (!origin) {
            // One bad line refuses the whole text, and the origins read before it are dropped.
            // badLine counts blank lines too.
            if (badLine)
                *badLine = line;
            return std::nullopt;
        }
        origins.push_back(std::move(*origin));
    }
    return origins;
}

std::optional<std::array<std::string, 3>> EffectOrigin::numbersOf(std::string_view text)
{
    const auto found = numbers(text);
    if (!found)
        return std::nullopt;
    return std::array<std::string, 3>{std::string((*found)[0]), std::string((*found)[1]), std::string((*found)[2])};
}

std::optional<std::string> EffectOrigin::above(std::string_view origin)
{
    const auto found = numbers(origin);
    if (!found)
        return std::nullopt;
    std::string_view z = (*found)[2];
    // std::from_chars takes a minus but not a plus.
    if (z.front() == '+')
        z.remove_prefix(1);
    std::string raised;
    // Whole numbers stay whole: "21" gives "31" and "-5" gives "5". One too large for long long
    // gives none.
    if (z.find('.') == std::string_view::npos) {
        long long value = 0;
        if (std::from_chars(z.data(), z.data() + z.size(), value).ec != std::errc())
            return std::nullopt;
        raised = std::to_string(value + 10);
    } else {
        // A point alone before or after the digits is read as 0.5 or 5.0 are.
        std::string written(z);
        // "-.5" becomes "-0.5", the zero going in just before the point.
        if (written.starts_with('.') || written.starts_with("-."))
            written.insert(written.find('.'), "0");
        if (written.ends_with('.'))
            written += '0';
        double value = 0;
        const auto read = std::from_chars(written.data(), written.data() + written.size(), value);
        if (read.ec != std::errc())
            return std::nullopt;
        char out[32];
        // Writes the shortest text that reads back as the same double, so "2.50" gives "12.5" and
        // "5." gives "15". 32 characters hold any double in this form.
        const auto made = std::to_chars(out, out + sizeof out, value + 10);
        raised.assign(out, made.ptr);
    }
    return "(" + std::string((*found)[0]) + ", " + std::string((*found)[1]) + ", " + raised + ")";
}

} // namespace effects
