#include "readback/TextTemplate.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace {

using diagnostic::Diagnostic;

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
using readback::TextTemplate;
using Fields = std::vector<std::string>;

TEST(TextTemplate, ALastFieldWithNothingAfterItTakesTheRestOfItsLine)
{
    const TextTemplate entry(2, [](const Fields& f) { return "[" + f[0] + "]\r\nvalue: " + f[1]; });
    EXPECT_EQ(std::get<Fields>(entry.read("[k]\r\nvalue: a: b\r\n")), (Fields{"k", "a: b"}));
    EXPECT_EQ(std::get<Fields>(entry.read("[k]\nvalue: ")), (Fields{"k", ""}));
    // In a text with CR LF line breaks a field may hold one: the last field takes the rest of the text.
    EXPECT_EQ(std::get<Fields>(entry.read("[k]\r\nvalue: a\r\nb")), (Fields{"k", "a\r\nb"}));
    EXPECT_EQ(mismatchOf(std::get<Diagnostic>(entry.read("[k]\nvalue: a\nb"))), (Mismatch{3, ""}));
    EXPECT_EQ(mismatchOf(std::get<Diagnostic>(entry.read("[k]\r\nvalu"))), (Mismatch{2, "value: "}));
    EXPECT_EQ(mismatchOf(std::get<Diagnostic>(entry.read("(k)\r\nvalue: a"))), (Mismatch{1, "["}));
    const auto read = entry.read("[k]\r\nvalu");
    const Diagnostic& differs = std::get<Diagnostic>(read);
    EXPECT_EQ(differs.code, diagnostic::Code::OtherLayout);
    EXPECT_EQ(differs.position.offset, 5u) << "at the start of the line that differs";
}

TEST(TextTemplate, GivesTheFieldsInTheCallersOrderWhateverTheirOrderInTheText)
{
    const TextTemplate swapped(3, [](const Fields& f) { return f[2] + "," + f[0] + "," + f[1]; });
    EXPECT_EQ(std::get<Fields>(swapped.read("c,a,b")), (Fields{"a", "b", "c"}));
    // "[ccc,a,]" for fields of lengths 1, 0 and 3: each span in the caller's order.
    const TextTemplate bracketed(3, [](const Fields& f) { return "[" + f[2] + "," + f[0] + "," + f[1] + "]"; });
    const auto spans = bracketed.spans({1, 0, 3});
    // The bracket is at 0, the third field fills 1 to 3, a comma is at 4, the first field at 5 and
    // a comma at 6. An end is one past the last character, so the empty field begins and ends at
    // 7.
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(std::make_pair(spans[0].begin, spans[0].end), std::make_pair(std::size_t(5), std::size_t(6)));
    EXPECT_EQ(std::make_pair(spans[1].begin, spans[1].end), std::make_pair(std::size_t(7), std::size_t(7)));
    EXPECT_EQ(std::make_pair(spans[2].begin, spans[2].end), std::make_pair(std::size_t(1), std::size_t(4)));
}

// The fields are found by a byte the fixed text does not use; a fixed text full of the usual
// candidates must not be taken for fields.
TEST(TextTemplate, FixedTextMayHoldAnyByteButLoneLineBreaks)
{
    // Collects 125 bytes: 1 to 127 without CR and LF, which a template accepts as a pair and not
    // alone.
    std::string bytes;
    for (int b = 1; b < 0x80; ++b)
        if (b != '\r' && b != '\n')
            bytes += static_cast<char>(b);
    const TextTemplate odd(1, [&](const Fields& f) { return bytes + "\r\n<" + f[0] + ">" + bytes; });
    // The field holds one byte that the fixed text also uses and one that it does not; both must
    // come back as field text.
    EXPECT_EQ(std::get<Fields>(odd.read(bytes + "\r\n<\x01\xFF>" + bytes + "\r\n")), (Fields{"\x01\xFF"}));
}

// Each case would make reading ambiguous or wrong. Side by side, "ab" with "c" and "a" with "bc"
// give the same text. One field used twice with the other left out still shows two places for two
// fields, so counting places would not reveal it.
TEST(TextTemplate, RefusesCompositionsItCannotReadBack)
{
    struct Case {
        const char* what;
        std::size_t fields;
        TextTemplate::Compose compose;
    };
    // clang-format off
    const Case cases[] = {
        {"a field that is not copied unchanged", 1, [](const Fields& f) { return std::string("<").append(f[0].empty() ? "" : f[0].substr(1)).append(">"); }},
        {"a field used twice", 1, [](const Fields& f) { return f[0] + "=" + f[0]; }},
        {"a field not used", 2, [](const Fields& f) { return "<" + f[0] + ">"; }},
        {"one field used twice and the other not at all", 2, [](const Fields& f) { return f[0] + "=" + f[0]; }},
        {"fixed text that follows a field's length", 1,
         [](const Fields& f) { return "<" + f[0] + ">" + std::to_string(f[0].size()); }},
        {"two fields side by side", 2, [](const Fields& f) { return "<" + f[0] + f[1] + ">"; }},
        {"a lone LF", 1, [](const Fields& f) { return "a\n<" + f[0] + ">"; }},
        {"a lone CR", 1, [](const Fields& f) { return "<" + f[0] + ">\r"; }},
        {"a line break cut by a field", 1, [](const Fields& f) { return "a\r" + f[0] + "\nb"; }},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_THROW(TextTemplate(c.fields, c.compose), std::invalid_argument) << c.what;
}

} // namespace
