#include "LineBreaks.h"
#include "RandomText.h"
#include "arena/ArenaReader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using arena::Arena;
using arena::ArenaReader;
using diagnostic::Diagnostic;
using examples::lfOnly;

// Where a text stops following the template, as the cases give it.
struct Mismatch {
    std::size_t line;
    std::string expected;
    bool operator==(const Mismatch&) const = default;
};

Mismatch mismatchOf(const diagnostic::Diagnostic& d)
{
    return {static_cast<std::size_t>(d.position.line), d.expected};
}

void expectArena(const std::variant<Arena, Diagnostic>& read, const Arena& want, const std::string& context)
{
    const auto* got = std::get_if<Arena>(&read);
    ASSERT_NE(got, nullptr) << context << ": refused at line " << std::get<Diagnostic>(read).position.line;
    EXPECT_EQ(got->map, want.map) << context;
    EXPECT_EQ(got->longname, want.longname) << context;
    EXPECT_EQ(got->gametype, want.gametype) << context;
}

TEST(ArenaReader, ReadsFieldsInEveryLineBreakForm)
{
    // clang-format off
    const Arena records[] = {
        {"mp_toujane", "Toujane", "tdm dm"},
        {"", "", ""},
        // Quotes inside and at the ends of the fields, blanks kept, non-ASCII bytes as they are.
        {"a\"b\"", "\"Caf\xC3\xA9\" \\o/", "  tdm\" \"dm  "},
    };
    // clang-format on
    const ArenaReader reader;
    for (const Arena& record : records) {
        const std::string text = record.sCompleteString();
        for (const std::string& form : {text + "\r\n", text, lfOnly(text) + "\n", lfOnly(text)})
            expectArena(reader.read(form), record, form);
    }
}

TEST(ArenaReader, RefusesAFileAtItsFirstDifferingLine)
{
    struct Case {
        const char* what;
        std::string text;
        Mismatch mismatch;
    };
    // clang-format off
    const Case cases[] = {
        {"an empty file", "", {1, "{"}},
        {"the brace alone", "{\r\n", {2, "map \""}},
        {"the brace alone, with no line break", "{", {2, "map \""}},
        {"a key in other case", "{\r\nMap \"mp_x\"\r\nlongname \"X\"\r\ngametype \"dm\"\r\n}\r\n", {2, "map \""}},
        {"a closing quote missing", "{\r\nmap \"mp_x\"\r\nlongname \"X\r\ngametype \"dm\"\r\n}\r\n", {3, "longname \""}},
        {"the closing brace missing", "{\r\nmap \"mp_x\"\r\nlongname \"X\"\r\ngametype \"dm\"\r\n", {5, "}"}},
        {"a line after the brace", "{\r\nmap \"mp_x\"\r\nlongname \"X\"\r\ngametype \"dm\"\r\n}\r\n\r\n", {6, ""}},
        {"blanks before a key", "{\r\nmap \"mp_x\"\r\n  longname \"X\"\r\ngametype \"dm\"\r\n}\r\n", {3, "longname \""}},
        {"a map script", "main()\r\n{\r\n \r\n", {1, "{"}},
    };
    // clang-format on
    const ArenaReader reader;
    for (const Case& c : cases) {
        for (const std::string& form : {c.text, lfOnly(c.text)}) {
            const auto read = reader.read(form);
            const auto* mismatch = std::get_if<Diagnostic>(&read);
            ASSERT_NE(mismatch, nullptr) << c.what;
            EXPECT_EQ(mismatchOf(*mismatch).line, c.mismatch.line) << c.what;
            EXPECT_EQ(mismatch->expected, c.mismatch.expected) << c.what;
        }
    }
}

// Line breaks of any kind and NUL inside the fields of the tool's own file stay in their fields.
TEST(ArenaReader, RoundTripsLineBreaksAndNulInTheFields)
{
    const ArenaReader reader;
    for (const std::string& text : {std::string("a\nb"), std::string("a\rb"), std::string("a\r\nb"),
                                    std::string("\r\n"), std::string("x\0y", 3), std::string("\"\r\n\tlongname")}) {
        for (std::string Arena::*field : {&Arena::map, &Arena::longname, &Arena::gametype}) {
            Arena record{"mp_toujane", "Toujane", "tdm"};
            record.*field = text;
            expectArena(reader.read(record.sCompleteString() + "\r\n"), record, testing::PrintToString(text));
        }
    }
}

// Every fixed text after an arena field is a quote, a line break and the next key, which no random field
// holds whole, so unlike the map script every record reads back exactly: nothing to skip.
TEST(ArenaReader, RoundTripsEveryRecord)
{
    examples::RandomText random("TAVRIK_READER_SEED", {"\"", "map \"", "longname \"", "gametype \"", "}", "{"}, true);
    const ArenaReader reader;
    for (int round = 0; round < 3000; ++round) {
        const Arena record{random.field(), random.field(), random.field()};
        const std::string text = record.sCompleteString();
        // LF alone between the lines changes a field that holds a line break: only the saved form is its own.
        const bool breaks = (record.map + record.longname + record.gametype).find_first_of("\r\n") != std::string::npos;
        for (const std::string& form :
             breaks ? std::vector{text + "\r\n"} : std::vector{text + "\r\n", lfOnly(text) + "\n", text}) {
            expectArena(reader.read(form), record,
                        "seed " + std::to_string(random.seed()) + ", round " + std::to_string(round));
            if (HasFailure())
                return;
        }
    }
}

// The bound only has to tell a linear reader from one that goes back over the text: that one would
// take hours on these.
TEST(ArenaReader, ReadsSixteenMebibytesInLinearTime)
{
    constexpr std::size_t kSize = 16u << 20;
    struct Case {
        const char* what;
        std::string text;
        bool reads;
    };
    // clang-format off
    const Case cases[] = {
        {"a field of quotes", Arena{"mp_x", std::string(kSize, '"'), "dm"}.sCompleteString() + "\r\n", true},
        {"nothing but LF", "{" + std::string(kSize, '\n'), false},
        {"one long line", std::string(kSize, '{'), false},
    };
    // clang-format on
    const ArenaReader reader;
    for (const Case& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const auto read = reader.read(c.text);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(std::holds_alternative<Arena>(read), c.reads) << c.what;
        EXPECT_LT(seconds, 10.0) << c.what;
        std::printf("%s: %.3f s\n", c.what, seconds);
    }
}

} // namespace
