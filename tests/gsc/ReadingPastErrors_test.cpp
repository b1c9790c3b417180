/*
 * Parses generated scripts full of assignments with no value, then checks how many errors come
 * back, which line the last one names and whether its message ends in the note. The sources fall
 * one short of the bound, go past it, or crowd a single line.
 */
#include "gsc/Parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kNote =
    "this is the 10000th place where the script breaks, more than this check reads past: the rest of the file is "
    "not read";

std::string mainOf(const std::string& body)
{
    return "main()\n{\n" + body + "}\n";
}

std::string repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Each error costs an unwinding, so a file of nothing but broken statements is read up to a bound, and
// the last error says where the reading stopped.
TEST(GscReadingPastErrors, ReadsPastTenThousandBrokenPlacesAtMostAndSaysWhereItStopped)
{
    struct Case {
        const char* name;
        std::string source;
        std::size_t errors;
        int lastLine;
        bool noted;
    };
    const std::vector<Case> cases = {
        {"one short of the bound", mainOf(repeated("x = ;\n", 9999)), 9999, 10001, false},
        {"past the bound", mainOf(repeated("x = ;\n", 10005)) + "other()\n{\n\tx = ;\n}\n", 10000, 10002, true},
        {"all on one line", mainOf(repeated("x = ; ", 20000) + "\n"), 1, 3, true},
    };
    for (const Case& c : cases) {
        const gsc::ParseResult result = gsc::Parser::parse(c.source);
        ASSERT_EQ(result.errors.size(), c.errors) << c.name;
        const gsc::Diagnostic& last = result.errors.back();
        EXPECT_EQ(last.position.line, c.lastLine) << c.name;
        EXPECT_EQ(last.message,
                  c.noted ? "expected a value here, found \";\"; " + kNote : "expected a value here, found \";\"")
            << c.name;
    }
}

} // namespace
