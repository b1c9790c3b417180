#include "files/Windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using files::Windows1252;

// Every byte is a character and comes back as it was, so a file's bytes outside the fields stay.
TEST(Windows1252, EveryByteComesBackAsItWas)
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    const std::string text = Windows1252::decode(bytes);
    char32_t refused = 0;
    EXPECT_EQ(Windows1252::encode(text, &refused), bytes);
}

TEST(Windows1252, ReadsTheCodePagesCharacters)
{
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"Carte cr\xE9\xE9"
         "e par Jos\xE9",
         "Carte cr\xC3\xA9\xC3\xA9"
         "e par Jos\xC3\xA9"},
        {"\x80 \x9F \x8A", "\xE2\x82\xAC \xC5\xB8 \xC5\xA0"}, // the euro sign, Ÿ, Š: not ISO-8859-1's
        {"\x81\x8D", "\xC2\x81\xC2\x8D"},                     // bytes the code page leaves out
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Windows1252::decode(c.bytes), c.text);
        char32_t refused = 0;
        EXPECT_EQ(Windows1252::encode(c.text, &refused), c.bytes);
    }
}

TEST(Windows1252, RefusesTheFirstCharacterItCannotHold)
{
    struct Case {
        std::string text;
        char32_t refused;
    };
    const Case cases[] = {
        {"mp_\xD0\xBA\xD0\xB0", U'\u043A'},     // Cyrillic
        {"ok \xF0\x9F\x99\x82", U'\U0001F642'}, // beyond the 16-bit plane
        {"cut \xC3", U'\uFFFD'},                // not UTF-8
    };
    for (const Case& c : cases) {
        char32_t refused = 0;
        EXPECT_EQ(Windows1252::encode(c.text, &refused), std::nullopt) << c.text;
        EXPECT_EQ(refused, c.refused) << c.text;
    }
}

} // namespace
