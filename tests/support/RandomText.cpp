/*
 * Makes random texts from one generator that runs on from call to call. The constructor seeds it
 * through seedFrom() and field() draws from it, so a replay needs the same seed, the same
 * arguments and the same order of calls.
 */
#include "RandomText.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <utility>

namespace examples {

namespace {

unsigned seedFrom(const char* variable)
{
    const char* set = std::getenv(variable);
    // A variable that is set but holds no number gives seed 0, not the default.
    const unsigned seed = set ? static_cast<unsigned>(std::strtoul(set, nullptr, 10)) : 20261222u;
    std::printf("round trip seed %u (replay with %s=%u)\n", seed, variable, seed);
    return seed;
}

} // namespace

RandomText::RandomText(const char* seedVariable, std::vector<std::string> fragments, bool lineBreaks)
    : seed_(seedFrom(seedVariable)), random_(seed_), fragments_(std::move(fragments)), lineBreaks_(lineBreaks)
{}

std::string RandomText::field()
{
    static constexpr std::string_view kPunctuation[] = {
        "\"", "[", "]", "(", ")", "\\", ";", ",", " ", "=", "{", "}", "\t", ":",
    };
    static constexpr std::string_view kWide[] = {
        "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9D\x84\x9E", "\xD0\x96", "\xE6\x97\xA5",
    };
    std::string text;
    const int length = std::uniform_int_distribution<int>(0, 12)(random_);
    std::uniform_int_distribution<int> kind(0, 99);
    for (int i = 0; i < length; ++i) {
        const int k = kind(random_);
        // Of the 100 values, 0 to 69 give printable ASCII, 70 to 77 punctuation, 78 to 87 a wide
        // character and 88 to 99 a single byte.
        if (k < 70) {
            text += static_cast<char>(std::uniform_int_distribution<int>(0x21, 0x7E)(random_));
        } else if (k < 78) {
            text += kPunctuation[random_() % std::size(kPunctuation)];
        } else if (k < 88) {
            text += kWide[random_() % std::size(kWide)];
        } else {
            char byte;
            do
                byte = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random_));
            while (byte == '\r' || byte == '\n');
            text += byte;
        }
    }
    // The NUL needs its length given, as a view made from the plain literal would be empty.
    static constexpr std::string_view kBreaks[] = {"\r", "\n", "\r\n", std::string_view("\0", 1)};
    if (lineBreaks_ && kind(random_) < 10)
        text.insert(random_() % (text.size() + 1), kBreaks[random_() % std::size(kBreaks)]);
    // The place is a byte offset, so a fragment can split a multi-byte character or a CR LF
    // inserted above.
    if (!fragments_.empty() && kind(random_) < 2)
        text.insert(random_() % (text.size() + 1), fragments_[random_() % fragments_.size()]);
    return text;
}

} // namespace examples
