#include "LineBreaks.h"
#include "MapScriptExample.h"
#include "RandomText.h"
#include "mapscript/MapScriptReader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

using diagnostic::Diagnostic;
using examples::lfOnly;
using mapscript::MapScriptReader;
using mapscript::mymapgsc;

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
using Field = MapScriptReader::Field;

// The names of the fields whose texts differ; empty when the records are equal.
std::string differences(const mymapgsc& got, const mymapgsc& want)
{
    std::string names;
    for (const mapscript::NamedField& n : mapscript::kAllFields)
        if (got.*n.field != want.*n.field)
            names += std::string(names.empty() ? "" : ", ") + n.name;
    return names;
}

struct Following {
    Field field;
    std::string_view piece;
};

// The main window's 32 editable fields in script order, each with the fixed text that follows it.
// Written out here, apart from the composition, to tell which random records are ambiguous.
// clang-format off
const Following kEditable[] = {
    {&mymapgsc::sMain, "\r\n{\r\n \r\n level._effect"},
    {&mymapgsc::alias, "= loadfx"},
    {&mymapgsc::pathfx, "\r\n maps\\mp\\_fx::loopfx("},
    {&mymapgsc::alias1, " ("},
    {&mymapgsc::x, " "},
    {&mymapgsc::y, " "},
    {&mymapgsc::z, ")"},
    {&mymapgsc::waitT, ");\r\n level._effect"},
    {&mymapgsc::alias2, "= loadfx"},
    {&mymapgsc::pathfx1, "\r\n maps\\mp\\_fx::loopfx("},
    {&mymapgsc::alias3, " ("},
    {&mymapgsc::x1, " "},
    {&mymapgsc::y2, " "},
    {&mymapgsc::z3, ")"},
    {&mymapgsc::waitV, ");\r\n\r\n\r\n setCullFog("},
    {&mymapgsc::a, " "},
    {&mymapgsc::b, " "},
    {&mymapgsc::c, " "},
    {&mymapgsc::d, " "},
    {&mymapgsc::e, " "},
    {&mymapgsc::f, ");\r\n ambientPlay (\""},
    {&mymapgsc::Ambient, "\");\r\n\r\n\r\n maps\\mp\\_load::main();\r\n\r\n\r\n game[\"allies\"] = \""},
    {&mymapgsc::allies, "\";\r\n game[\"axis\"] = \"german\";\r\n game[\"attackers\"] = \"allies\";\r\n"
                        " game[\"defenders\"] = \"axis\";\r\n\r\n\r\n game[\""},
    {&mymapgsc::soldierT, "\"] = \""},
    {&mymapgsc::division, "\";\r\n game[\""},
    {&mymapgsc::soldierV, "\"] = \""},
    {&mymapgsc::weather, "\";\r\n game[\""},
    {&mymapgsc::germanT, "\"] = \""},
    {&mymapgsc::germanD, "\";\r\n game[\""},
    {&mymapgsc::germanV, "\"] = \""},
    {&mymapgsc::germanW, "\";\r\n\r\n game[\"layoutimage\"] = \""},
    {&mymapgsc::layout1, "\";\r\n\r\n\r\n }"},
};
// clang-format on

// Listed last to first, so the reader has to put the fields back in script order itself.
std::vector<Field> editableFields()
{
    std::vector<Field> fields;
    for (auto it = std::rbegin(kEditable); it != std::rend(kEditable); ++it)
        fields.push_back(it->field);
    return fields;
}

const MapScriptReader& windowReader()
{
    static const MapScriptReader reader(examples::windowFixedTexts(), editableFields());
    return reader;
}

std::string saved(const mymapgsc& r)
{
    return r.sHead() + "\r\n";
}

// The untouched window's script as saved, with some of its lines replaced or removed.
std::string scriptWithLines(std::vector<std::pair<std::size_t, const char*>> changes)
{
    std::vector<std::string> lines = examples::untouchedWindowLines();
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const char* line = lines[i].c_str();
        for (const auto& [number, text] : changes)
            if (number == i + 1)
                line = text;
        if (line)
            kept.push_back(line);
    }
    return examples::joinLines(kept) + "\r\n";
}

// The first lines of the untouched window's script, each with its line break.
std::string firstLines(std::size_t count)
{
    const std::vector<std::string>& lines = examples::untouchedWindowLines();
    return examples::joinLines({lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count)}) + "\r\n";
}

mymapgsc expectRecord(const std::variant<mymapgsc, Diagnostic>& read)
{
    if (const auto* mismatch = std::get_if<Diagnostic>(&read)) {
        ADD_FAILURE() << "refused at line " << mismatch->position.line << ", expected to start with \""
                      << mismatch->expected << "\"";
        return {};
    }
    return std::get<mymapgsc>(read);
}

TEST(MapScriptReader, ReadsTheWorkedExamplesInEveryLineBreakForm)
{
    mymapgsc pickLists = examples::untouchedWindowRecord();
    pickLists.allies = "american";
    pickLists.soldierT = "american_soldier";
    pickLists.division = "airborne";
    pickLists.soldierV = "american_soldiervariation";
    pickLists.weather = "normal";
    pickLists.germanT = "german_soldiertype";
    pickLists.germanD = "wehrmacht";
    pickLists.germanV = "german_soldiervariation";
    pickLists.germanW = "normal";
    pickLists.Ambient = "ambient_mp_harbor";
    pickLists.layout1 = "loadscreen_mp_harbor";

    // clang-format off
    const std::pair<std::string, mymapgsc> scripts[] = {
        {examples::untouchedWindowScript(), examples::untouchedWindowRecord()},
        {pickLists.sHead(), pickLists},
    };
    // clang-format on
    for (const auto& [text, record] : scripts) {
        // Lines 1 to 20 as an editor that turns line breaks into LF leaves them, the rest as saved.
        std::size_t line21 = 0;
        for (int i = 0; i < 20; ++i)
            line21 = text.find("\r\n", line21) + 2;
        const std::string forms[] = {
            text + "\r\n",
            text,
            lfOnly(text) + "\n",
            lfOnly(text),
            lfOnly(text.substr(0, line21)) + text.substr(line21),
        };
        for (const std::string& form : forms)
            EXPECT_EQ(differences(expectRecord(windowReader().read(form)), record), "") << form;
    }
}

TEST(MapScriptReader, RefusesAFileAtItsFirstDifferingLine)
{
    struct Case {
        const char* what;
        std::string text;
        Mismatch mismatch;
    };
    // clang-format off
    const Case cases[] = {
        {"an empty file", "", {1, ""}},
        {"cut after an empty line", firstLines(15), {16, ""}},
        {"the head line alone", "main()", {2, "{"}},
        {"cut after line 5", firstLines(5), {6, " level._effect"}},
        {"a caption in other case", scriptWithLines({{10, " setcullfog(0, 6000, .32, .33, .40, 0);"}}),
         {10, " setCullFog("}},
        {"a hidden key box's text changed", scriptWithLines({{18, " game[\"axis\"] = \"russian\";"}}),
         {18, " game[\"axis\"] = \"german\";"}},
        {"the end of a call missing", scriptWithLines({{5, " maps\\mp\\_fx::loopfx(\"fire\", (16, 24, 0),0.6)"}}),
         {5, " maps\\mp\\_fx::loopfx("}},
        {"an empty line missing", scriptWithLines({{21, nullptr}}), {22, ""}},
        {"an extra empty line", scriptWithLines({{27, "\r\n"}}), {28, " game[\"layoutimage\"] = \""}},
        {"text after the closing brace", examples::untouchedWindowScript() + "x\r\n", {31, " }"}},
        {"a line after the closing brace", examples::untouchedWindowScript() + "\r\n}\r\n", {32, ""}},
        {"two line breaks at the end", examples::untouchedWindowScript() + "\r\n\r\n", {32, ""}},
        {"an arena file", "{\r\nmap \"mp_toujane\"\r\nlongname \"Toujane\"\r\ngametype \"tdm dm\"\r\n}\r\n", {2, "{"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (const std::string& form : {c.text, lfOnly(c.text)}) {
            const auto read = windowReader().read(form);
            const auto* mismatch = std::get_if<Diagnostic>(&read);
            ASSERT_NE(mismatch, nullptr) << c.what;
            EXPECT_EQ(mismatchOf(*mismatch).line, c.mismatch.line) << c.what;
            EXPECT_EQ(mismatch->expected, c.mismatch.expected) << c.what;
        }
    }
}

// Where a field holds the fixed text that follows it, the reader cannot tell: the field ends at the
// first occurrence, the next field takes the rest, and the record still composes the same text.
TEST(MapScriptReader, AFieldHoldingItsFollowingTextEndsAtItsFirstOccurrence)
{
    struct Case {
        Field field;
        const char* typed;
        std::vector<std::pair<Field, const char*>> read;
    };
    // clang-format off
    const Case cases[] = {
        {&mymapgsc::alias, "[\"a\"]= loadfx", {{&mymapgsc::alias, "[\"a\"]"}, {&mymapgsc::pathfx, "= loadfx(\"fx/fire/tinybon.efx\");"}}},
        {&mymapgsc::x, "1 6,", {{&mymapgsc::x, "1"}, {&mymapgsc::y, "6,"}, {&mymapgsc::z, "24, 0"}}},
        {&mymapgsc::soldierT, "k\"] = \"v", {{&mymapgsc::soldierT, "k"}, {&mymapgsc::division, "v\"] = \""}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        mymapgsc typed = examples::untouchedWindowRecord();
        typed.*c.field = c.typed;
        const mymapgsc read = expectRecord(windowReader().read(saved(typed)));
        for (const auto& [field, text] : c.read)
            EXPECT_EQ(read.*field, text) << c.typed;
        EXPECT_EQ(read.sHead(), typed.sHead()) << c.typed;
    }
}

// A line break pasted into a single-line box stays in its field, and so does a NUL: the tool's own file,
// with its CR LF line breaks, reads back into the same fields, and saves again to the same bytes.
TEST(MapScriptReader, RoundTripsLineBreaksAndNulInEveryEditableField)
{
    const std::string texts[] = {"a\nb",      "a\rb", "a\r\nb", "\n", "\r", "\r\n\r\n", std::string("x\0y", 3),
                                 "\n\"];\r\n"};
    for (const Following& f : kEditable) {
        for (const std::string& text : texts) {
            mymapgsc typed = examples::untouchedWindowRecord();
            typed.*f.field = text;
            const mymapgsc read = expectRecord(windowReader().read(saved(typed)));
            EXPECT_EQ(differences(read, typed), "") << testing::PrintToString(text);
            EXPECT_EQ(saved(read), saved(typed));
        }
    }
}

TEST(MapScriptReader, RoundTripsRandomRecordsWhereNoFieldHoldsWhatFollowsIt)
{
    std::vector<std::string> fragments;
    for (const Following& f : kEditable)
        if (f.piece.find('\r') == std::string_view::npos)
            fragments.emplace_back(f.piece);
    examples::RandomText random("TAVRIK_READER_SEED", fragments, true);

    int exact = 0;
    int ambiguous = 0;
    for (int round = 0; round < 3000; ++round) {
        mymapgsc record = examples::windowFixedTexts();
        bool clear = true;
        bool breaks = false;
        for (const Following& f : kEditable) {
            record.*f.field = random.field();
            const std::string withPiece = record.*f.field + std::string(f.piece);
            clear = clear && withPiece.find(f.piece) == (record.*f.field).size();
            breaks = breaks || (record.*f.field).find_first_of("\r\n") != std::string::npos;
        }
        const std::string text = saved(record);
        const auto read = windowReader().read(text);
        // Without the save's CR LF, or with LF alone, the text is another one when a field holds a line break.
        for (const std::string& form :
             breaks ? std::vector<std::string>{} : std::vector{record.sHead(), lfOnly(text)}) {
            const auto again = windowReader().read(form);
            ASSERT_EQ(again.index(), read.index()) << "seed " << random.seed() << ", round " << round;
            if (const auto* r = std::get_if<mymapgsc>(&again))
                ASSERT_EQ(differences(*r, std::get<mymapgsc>(read)), "")
                    << "seed " << random.seed() << ", round " << round;
            else
                ASSERT_EQ(mismatchOf(std::get<Diagnostic>(again)), mismatchOf(std::get<Diagnostic>(read)))
                    << "seed " << random.seed() << ", round " << round;
        }
        if (clear) {
            ++exact;
            ASSERT_EQ(differences(expectRecord(read), record), "") << "seed " << random.seed() << ", round " << round;
            continue;
        }
        // Ambiguous: a read, if any, is a different record that composes the same text.
        ++ambiguous;
        if (const auto* r = std::get_if<mymapgsc>(&read)) {
            ASSERT_EQ(r->sHead(), record.sHead()) << "seed " << random.seed() << ", round " << round;
            ASSERT_NE(differences(*r, record), "") << "seed " << random.seed() << ", round " << round;
        }
    }
    std::printf("%d records read back exactly, %d ambiguous\n", exact, ambiguous);
    EXPECT_GT(exact, 1000);
    EXPECT_GT(ambiguous, 100);
}

TEST(MapScriptReader, RefusesTemplatesItCannotReadBack)
{
    struct Case {
        const char* what;
        mymapgsc fixed;
        std::vector<Field> extra;
    };
    mymapgsc loneLf = examples::windowFixedTexts();
    loneLf.mMP = "maps\\mp\\_load::main();\n";
    // clang-format off
    const Case cases[] = {
        {"game stands in nine keys", examples::windowFixedTexts(), {&mymapgsc::game}},
        {"pathfx2 takes no part", examples::windowFixedTexts(), {&mymapgsc::pathfx2}},
        {"a field listed twice", examples::windowFixedTexts(), {&mymapgsc::sMain}},
        {"effect stands right before alias", examples::windowFixedTexts(), {&mymapgsc::effect}},
        {"a fixed text with a lone LF", loneLf, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<Field> fields = editableFields();
        fields.insert(fields.end(), c.extra.begin(), c.extra.end());
        EXPECT_THROW(MapScriptReader(c.fixed, fields), std::invalid_argument) << c.what;
    }

    // The same list with layoutimage editable too is fine: fixed text stands on both of its sides.
    std::vector<Field> withKey = editableFields();
    withKey.push_back(&mymapgsc::layoutimage);
    mymapgsc record = examples::untouchedWindowRecord();
    record.layoutimage = "compass";
    EXPECT_EQ(
        differences(expectRecord(MapScriptReader(examples::windowFixedTexts(), withKey).read(saved(record))), record),
        "");
}

// A pathological file must not hang the reader; a search that went back over the text for every
// line or field would take hours here, so the bound only has to tell that apart.
TEST(MapScriptReader, ReadsSixteenMebibytesInLinearTime)
{
    constexpr std::size_t kSize = 16u << 20;
    mymapgsc longAlias = examples::untouchedWindowRecord();
    for (longAlias.alias.reserve(kSize); longAlias.alias.size() < kSize;)
        longAlias.alias += "= loadf";
    mymapgsc longFog = examples::untouchedWindowRecord();
    longFog.f = std::string(kSize, ')');

    struct Case {
        const char* what;
        std::string text;
        bool reads;
    };
    // clang-format off
    const Case cases[] = {
        {"a field of near misses of the text after it", saved(longAlias), true},
        {"a field of the first character of the text after it", lfOnly(saved(longFog)), true},
        {"nothing but LF", "main()" + std::string(kSize, '\n'), false},
        {"one long line of blanks", std::string(kSize, ' '), false},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const auto read = windowReader().read(c.text);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(std::holds_alternative<mymapgsc>(read), c.reads) << c.what;
        EXPECT_LT(seconds, 10.0) << c.what;
        std::printf("%s: %.3f s\n", c.what, seconds);
    }
}

} // namespace
