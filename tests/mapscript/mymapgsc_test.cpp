#include "MapScriptExample.h"
#include "mapscript/MapScriptFields.h"
#include "mapscript/mymapgsc.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using mapscript::mymapgsc;

// Every field holds its own name in angle brackets: no token is part of another, nor of the fixed text.
struct Token {
    std::string mymapgsc::*field;
    std::string token;
};
std::vector<Token> tokens()
{
    std::vector<Token> all;
    for (const mapscript::NamedField& named : mapscript::kAllFields) {
        std::string token = "<";
        token.append(named.name).append(">");
        all.push_back({named.field, token});
    }
    return all;
}
const std::vector<Token> kTokens = tokens();

// The script of the token record: each field stands where its name shows, pathfx2 and pathgx3 nowhere.
const std::vector<std::string> kTokenLines = {
    "<sMain>",
    "{",
    " ",
    " <effect><alias><loadfx><pathfx>",
    " <maps>(<alias1> (<x> <y> <z>)<waitT>);",
    " <effect1><alias2><loadfx1><pathfx1>",
    " <maps1>(<alias3> (<x1> <y2> <z3>)<waitV>);",
    "",
    "",
    " <sCF>(<a> <b> <c> <d> <e> <f>);",
    " <mp> (\"<Ambient>\");",
    "",
    "",
    " <mMP>",
    "",
    "",
    " game[\"<game><attackers>\"] = \"<allies>\";",
    " game[\"<game><defenders>\"] = \"<axis>\";",
    " game[\"<game><attackers1>\"] = \"<allies1>\";",
    " game[\"<game><defender1>\"] = \"<axis1>\";",
    "",
    "",
    " game[\"<game><soldierT>\"] = \"<division>\";",
    " game[\"<game><soldierV>\"] = \"<weather>\";",
    " game[\"<game><germanT>\"] = \"<germanD>\";",
    " game[\"<game><germanV>\"] = \"<germanW>\";",
    "",
    " game[\"<game><layoutimage>\"] = \"<layout1>\";",
    "",
    "",
    " }",
};

mymapgsc tokenRecord()
{
    mymapgsc r;
    for (const Token& t : kTokens)
        r.*t.field = t.token;
    return r;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(MapScript, WorkedExampleIsTheScriptOfAnUntouchedWindow)
{
    const std::string text = examples::untouchedWindowRecord().sHead();
    EXPECT_EQ(text, examples::untouchedWindowScript());
    EXPECT_EQ(text.size(), 546u);
}

TEST(MapScript, EmptyRecordComposesTheBareFrame)
{
    const std::vector<std::string> expected = {
        "",
        "{",
        " ",
        " ",
        " ( (  ));",
        " ",
        " ( (  ));",
        "",
        "",
        " (     );",
        "  (\"\");",
        "",
        "",
        " ",
        "",
        "",
        " game[\"\"] = \"\";",
        " game[\"\"] = \"\";",
        " game[\"\"] = \"\";",
        " game[\"\"] = \"\";",
        "",
        "",
        " game[\"\"] = \"\";",
        " game[\"\"] = \"\";",
        " game[\"\"] = \"\";",
        " game[\"\"] = \"\";",
        "",
        " game[\"\"] = \"\";",
        "",
        "",
        " }",
    };
    const std::string text = mymapgsc{}.sHead();
    EXPECT_EQ(text, examples::joinLines(expected));
    EXPECT_EQ(text.size(), 236u);
}

// A swapped, dropped or doubled field, or one that stands in the wrong line, changes this text.
TEST(MapScript, EveryFieldStandsInItsOwnPlace)
{
    const mymapgsc r = tokenRecord();
    const std::string text = r.sHead();
    EXPECT_EQ(text, examples::joinLines(kTokenLines));
}

// Each field in turn holds an awkward text; it goes in whole wherever the field stands, and nothing else moves.
TEST(MapScript, AwkwardTextsGoInUnchanged)
{
    const std::string_view samples[] = {
        "", "  lead and trail  ", "\"quoted\" [x] \\path\\;", "two\r\nlines", "caf\xC3\xA9 \xE2\x82\xAC", "\t",
    };
    const std::string tokenText = examples::joinLines(kTokenLines);
    for (std::string_view sample : samples) {
        for (const Token& t : kTokens) {
            mymapgsc r = tokenRecord();
            r.*t.field = sample;
            EXPECT_EQ(r.sHead(), replaceAll(tokenText, t.token, sample)) << t.token << " = \"" << sample << '"';
        }
    }
}

// Where a field lies in the record: member pointers compare only for equality.
std::size_t offsetOf(mapscript::Field field)
{
    static const mymapgsc record;
    return std::size_t(reinterpret_cast<const char*>(&(record.*field)) - reinterpret_cast<const char*>(&record));
}

// A field left out of the table would go unchecked by every test built on it.
TEST(MapScript, TheFieldTablesNameEachFieldOnce)
{
    EXPECT_EQ(sizeof(mymapgsc), std::size(mapscript::kAllFields) * sizeof(std::string)) << "a field the table lacks";
    std::set<std::string_view> names;
    std::set<std::size_t> all;
    for (const mapscript::NamedField& named : mapscript::kAllFields) {
        EXPECT_TRUE(names.insert(named.name).second) << named.name;
        EXPECT_TRUE(all.insert(offsetOf(named.field)).second) << named.name << " stands twice";
    }
    std::set<std::size_t> editable;
    for (mapscript::Field field : mapscript::kEditableFields)
        editable.insert(offsetOf(field));
    EXPECT_EQ(editable.size(), 32u);
}

} // namespace
