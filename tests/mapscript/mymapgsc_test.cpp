#include "MapScriptExample.h"
#include "mapscript/mymapgsc.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using mapscript::mymapgsc;

// Every field holds its own name in angle brackets: no token is part of another, nor of the fixed text.
struct Token {
    std::string mymapgsc::*field;
    std::string_view token;
};
const Token kTokens[] = {
    {&mymapgsc::game,        "<game>"},
    {&mymapgsc::sMain,       "<sMain>"},
    {&mymapgsc::soldierT,    "<soldierT>"},
    {&mymapgsc::soldierV,    "<soldierV>"},
    {&mymapgsc::weather,     "<weather>"},
    {&mymapgsc::division,    "<division>"},
    {&mymapgsc::allies,      "<allies>"},
    {&mymapgsc::axis,        "<axis>"},
    {&mymapgsc::attackers,   "<attackers>"},
    {&mymapgsc::defenders,   "<defenders>"},
    {&mymapgsc::attackers1,  "<attackers1>"},
    {&mymapgsc::defender1,   "<defender1>"},
    {&mymapgsc::axis1,       "<axis1>"},
    {&mymapgsc::allies1,     "<allies1>"},
    {&mymapgsc::Ambient,     "<Ambient>"},
    {&mymapgsc::germanT,     "<germanT>"},
    {&mymapgsc::germanV,     "<germanV>"},
    {&mymapgsc::germanW,     "<germanW>"},
    {&mymapgsc::germanD,     "<germanD>"},
    {&mymapgsc::layoutimage, "<layoutimage>"},
    {&mymapgsc::layout1,     "<layout1>"},
    {&mymapgsc::pathfx,      "<pathfx>"},
    {&mymapgsc::pathfx1,     "<pathfx1>"},
    {&mymapgsc::pathfx2,     "<pathfx2>"},
    {&mymapgsc::pathgx3,     "<pathgx3>"},
    {&mymapgsc::alias,       "<alias>"},
    {&mymapgsc::alias1,      "<alias1>"},
    {&mymapgsc::alias2,      "<alias2>"},
    {&mymapgsc::alias3,      "<alias3>"},
    {&mymapgsc::effect,      "<effect>"},
    {&mymapgsc::effect1,     "<effect1>"},
    {&mymapgsc::loadfx,      "<loadfx>"},
    {&mymapgsc::loadfx1,     "<loadfx1>"},
    {&mymapgsc::maps,        "<maps>"},
    {&mymapgsc::maps1,       "<maps1>"},
    {&mymapgsc::waitT,       "<waitT>"},
    {&mymapgsc::waitV,       "<waitV>"},
    {&mymapgsc::x,           "<x>"},
    {&mymapgsc::x1,          "<x1>"},
    {&mymapgsc::y,           "<y>"},
    {&mymapgsc::y2,          "<y2>"},
    {&mymapgsc::z,           "<z>"},
    {&mymapgsc::z3,          "<z3>"},
    {&mymapgsc::sCF,         "<sCF>"},
    {&mymapgsc::mp,          "<mp>"},
    {&mymapgsc::mMP,         "<mMP>"},
    {&mymapgsc::a,           "<a>"},
    {&mymapgsc::b,           "<b>"},
    {&mymapgsc::c,           "<c>"},
    {&mymapgsc::d,           "<d>"},
    {&mymapgsc::e,           "<e>"},
    {&mymapgsc::f,           "<f>"},
};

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
        "", "{", " ", " ", " ( (  ));", " ", " ( (  ));", "", "", " (     );", "  (\"\");", "", "", " ", "",
        "", " game[\"\"] = \"\";", " game[\"\"] = \"\";", " game[\"\"] = \"\";", " game[\"\"] = \"\";", "",
        "", " game[\"\"] = \"\";", " game[\"\"] = \"\";", " game[\"\"] = \"\";", " game[\"\"] = \"\";", "",
        " game[\"\"] = \"\";", "", "", " }",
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
    EXPECT_EQ(text, r.sHead());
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

} // namespace
