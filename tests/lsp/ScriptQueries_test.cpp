/*
 * Checks what the editor gets at a cursor: completions, hovers, definitions and outlines, and
 * beneath them how CursorContext tells what is being typed. The Queries fixture opens one level of
 * a mod on disk, and its helpers at() and completed() turn a place or a typed line into a request
 * and its result. Results follow the text last sent, so a test that changes the level asks about
 * the changed one. The completion tests at the end use untitled: documents to see which game's
 * built-ins are offered.
 */
#include "ModFolder.h"
#include "ServerClient.h"
#include "lsp/CursorContext.h"
#include "lsp/FileUri.h"
#include "lsp/TextLines.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using examples::ServerClient;
using Json = nlohmann::json;
using Kind = lsp::CursorContext::Kind;

TEST(CursorContext, TellsWhatIsBeingTyped)
{
    struct Case {
        std::string line;
        Kind kind;
        std::string path;
        std::string typed;
    };
    // The path keeps the letters as typed, and is empty for "::" with nothing before it. A string
    // that names neither an effect nor an effect file is Nothing, and so are a field after
    // "level." and whatever stands in a comment.
    const std::vector<Case> cases{
        {"\tmaps\\mp\\_fx::loo", Kind::FunctionOf, "maps\\mp\\_fx", "loo"},
        {"\tthread maps\\MP\\_fx::", Kind::FunctionOf, "maps\\MP\\_fx", ""},
        {"\tx = ::ca", Kind::FunctionOf, "", "ca"},
        {"\tmaps\\mp\\_f", Kind::ScriptPath, "", "maps\\mp\\_f"},
        {"#include maps", Kind::ScriptPath, "", "maps"},
        {"\tambientP", Kind::Name, "", "ambientP"},
        {"\tlevel.amb", Kind::Nothing, "", ""},
        {"\tlevel._effect[\"fi", Kind::EffectAlias, "", "fi"},
        {"\tmaps\\mp\\_fx::loopfx( \"du", Kind::EffectAlias, "", "du"},
        {"\tlevel._effect[\"x\"] = loadfx(\"fx/dust/", Kind::EffectPath, "", "fx/dust/"},
        {"\tprint(\"maps\\\\mp", Kind::Nothing, "", "maps\\\\mp"},
        {"\tx = 1; // maps\\mp\\_fx::", Kind::Nothing, "", ""},
    };
    for (const Case& c : cases) {
        const lsp::CursorContext context = lsp::CursorContext::at(c.line, c.line.size());
        EXPECT_EQ(context.kind, c.kind) << c.line;
        EXPECT_EQ(context.path, c.path) << c.line;
        EXPECT_EQ(context.typed, c.typed) << c.line;
        if (c.kind != Kind::Nothing) {
            // What is typed has to reach up to the cursor. In the first case "loo" begins at 14,
            // behind the tab, the 11 characters of the path and the "::", and 14 + 3 is the line's
            // 17.
            EXPECT_EQ(context.typedBegin + context.typed.size(), c.line.size()) << c.line;
        }
    }
}

// A level of the fixture mod: its _fx script loads "fire"; the mod's helper defines helper(a, b) and setup().
const std::string kLevel = "#include maps\\mp\\_helper;\n"
                           "\n"
                           "main()\n"
                           "{\n"
                           "\tmaps\\mp\\mp_test_fx::main();\n"
                           "\tmaps\\mp\\_helper::helper(1, 2);\n"
                           "\tlocal(level.x);\n"
                           "\tambientPlay(\"x\");\n"
                           "}\n"
                           "\n"
                           "local(value)\n"
                           "{\n"
                           "}\n";

class Queries : public ::testing::Test {
protected:
    Queries()
    {
        uri = lsp::FileUri::of(mod.write("maps/mp/mp_test.gsc", kLevel));
        client.initialize(lsp::FileUri::of(mod.root()));
        client.open(uri, kLevel);
        // Drops the diagnostics from the opening.
        client.sent().clear();
    }

    // Line and character are zero-based, and character counts UTF-16 units. An answer without a
    // result, such as an error, reads as null here too.
    Json at(const std::string& method, int line, int character)
    {
        return client.request(method, {{"textDocument", {{"uri", uri}}},
                                       {"position", {{"line", line}, {"character", character}}}})["result"];
    }
    // The labels completed after `typed`, written as a new line 8 of the level.
    std::set<std::string> completed(const std::string& typed)
    {
        std::string text = kLevel;
        text.insert(text.find("}\n"), typed + "\n");
        client.change(uri, text, ++version);
        client.sent().clear();
        std::set<std::string> labels;
        // The cursor stands at the end of the typed line.
        const Json result = at("textDocument/completion", 8, lsp::utf16Length(typed));
        for (const Json& item : result["items"])
            labels.insert(item["label"].get<std::string>());
        return labels;
    }

    examples::ModFolder mod{"queries"};
    std::string uri;
    ServerClient client;
    int version = 1;
};

TEST_F(Queries, CompletesTheFunctionsOfAStockOrModScriptAfterItsPath)
{
    const std::set<std::string> stock = completed("\tmaps\\mp\\_fx::");
    EXPECT_TRUE(stock.contains("loopfx"));
    EXPECT_TRUE(stock.contains("oneshotfx"));
    for (const std::string& name : completed("\tmaps\\mp\\_fx::loop"))
        EXPECT_TRUE(name.starts_with("loop")) << name;
    // The mod's own script, its letters as on disk, with the parameters' names.
    EXPECT_EQ(completed("\tthread maps\\MP\\_helper::"), (std::set<std::string>{"helper", "setup"}));
    client.change(uri, kLevel + "x()\n{\n\tmaps\\mp\\_helper::h\n}\n", ++version);
    const Json items = at("textDocument/completion", 15, 19)["items"];
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["detail"], "helper(a, b)");
    // The edit replaces the name alone and leaves the path in front of it as typed.
    EXPECT_EQ(items[0]["textEdit"]["range"]["start"]["character"], 18);
}

TEST_F(Queries, CompletesPathsNamesAndTheLevelsEffects)
{
    const std::set<std::string> paths = completed("\tmaps\\mp\\_h");
    EXPECT_TRUE(paths.contains("maps\\mp\\_Helper"));
    // "maps\mp\_" is nine characters long, so path[9] is the letter that matches the typed "h", in
    // either case.
    for (const std::string& path : paths)
        EXPECT_TRUE(path.starts_with("maps\\mp\\_") && (path[9] == 'h' || path[9] == 'H')) << path;

    // One prefix brings both the level's own function and a built-in.
    const std::set<std::string> names = completed("\tlo");
    EXPECT_TRUE(names.contains("local"));
    EXPECT_TRUE(names.contains("loadfx"));
    // The included helper's functions, then the built-ins.
    EXPECT_TRUE(completed("\tset").contains("setup"));
    EXPECT_TRUE(completed("\tset").contains("setExpFog"));

    const std::set<std::string> effects = completed("\tlevel._effect[\"dust\"] = loadfx(\"fx/dust/");
    EXPECT_TRUE(effects.contains("fx/dust/dust_wind_brown.efx"));
    for (const std::string& path : effects)
        EXPECT_TRUE(path.starts_with("fx/dust/")) << path;
    // Its own, its _fx script's and the included helper's.
    EXPECT_EQ(completed("\tlevel._effect[\""), (std::set<std::string>{"dust", "fire"}));
    EXPECT_EQ(completed("\tmaps\\mp\\_fx::loopfx(\"f"), std::set<std::string>{"fire"});
    // Nothing is offered for a field of level, even where names starting with "f" exist.
    EXPECT_TRUE(completed("\tlevel.f").empty());
}

TEST_F(Queries, HoverSaysTheParametersAndWhereTheFunctionIsDefined)
{
    // Character 20 is inside the name "helper", which runs from 18 to 23; the range that comes
    // back starts at the name and not at its path.
    const Json mod = at("textDocument/hover", 5, 20);
    ASSERT_TRUE(mod.is_object());
    const std::string text = mod["contents"]["value"];
    EXPECT_NE(text.find("helper(a, b)"), std::string::npos) << text;
    EXPECT_NE(text.find("_Helper.GSC), line 1"), std::string::npos) << text;
    EXPECT_EQ(mod["range"]["start"]["character"], 18);

    EXPECT_NE(at("textDocument/hover", 6, 2)["contents"]["value"].get<std::string>().find(
                  "local(value)\n```\ndefined in this file, line 11"),
              std::string::npos);
    const std::string builtin = at("textDocument/hover", 7, 3)["contents"]["value"];
    EXPECT_NE(builtin.find("built-in of CoD2, called with 1 to 2 arguments in its scripts"), std::string::npos)
        << builtin;
    EXPECT_TRUE(at("textDocument/hover", 1, 0).is_null());
    // Character 10 falls in the word "level", a variable and no function.
    EXPECT_TRUE(at("textDocument/hover", 6, 10).is_null());
}

TEST_F(Queries, GoesToTheDefinitionInTheModOrTheFile)
{
    const Json helper = at("textDocument/definition", 5, 20);
    EXPECT_EQ(helper["uri"], lsp::FileUri::of(mod.root() / "maps/mp/_Helper.GSC"));
    EXPECT_EQ(helper["range"]["start"]["line"], 0);
    const Json local = at("textDocument/definition", 6, 2);
    EXPECT_EQ(local["uri"], uri);
    EXPECT_EQ(local["range"]["start"]["line"], 10);
    // A stock script's function has no file to go to.
    client.change(uri, "main()\n{\n\tmaps\\mp\\_fx::loopfx();\n}\n", 2);
    // Character 16 is inside "loopfx", which starts at 14, so the null comes from the script and
    // not from a missed name.
    EXPECT_TRUE(at("textDocument/definition", 2, 16).is_null());
}

TEST_F(Queries, OutlinesTheFilesFunctions)
{
    const Json symbols = client.request("textDocument/documentSymbol", {{"textDocument", {{"uri", uri}}}})["result"];
    ASSERT_EQ(symbols.size(), 2u);
    EXPECT_EQ(symbols[0]["name"], "main");
    EXPECT_EQ(symbols[0]["range"]["start"]["line"], 2);
    // The range runs from the name's line to the closing brace.
    EXPECT_EQ(symbols[0]["range"]["end"]["line"], 8);
    EXPECT_EQ(symbols[1]["detail"], "local(value)");

    // Behind a byte-order mark, a function on line 1 starts where the editor shows its name.
    client.change(uri, "\xEF\xBB\xBFmain()\n{\n}\n", 2);
    const Json marked = client.request("textDocument/documentSymbol", {{"textDocument", {{"uri", uri}}}})["result"];
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0]["selectionRange"]["start"]["character"], 1) << "the mark is one UTF-16 unit";
    // The four letters of "main" end at 5 because the mark shifts them by one.
    EXPECT_EQ(marked[0]["selectionRange"]["end"]["character"], 5);
    EXPECT_EQ(marked[0]["range"]["end"]["line"], 2);
}

TEST_F(Queries, AnEditedHelperIsCompletedAsTheEditorHoldsIt)
{
    const std::string helper = lsp::FileUri::of(mod.root() / "maps/mp/_Helper.GSC");
    EXPECT_EQ(completed("\tmaps\\mp\\_helper::"), (std::set<std::string>{"helper", "setup"}));
    // The editor's text replaces the file's functions and is not merged with them: setup() goes
    // because this text lacks it, and comes back once the document is closed.
    client.open(helper, "helper(a, b)\n{\n}\n\nlater(when)\n{\n}\n");
    EXPECT_EQ(completed("\tmaps\\mp\\_helper::"), (std::set<std::string>{"helper", "later"}));
    client.notify("textDocument/didClose", {{"textDocument", {{"uri", helper}}}});
    EXPECT_EQ(completed("\tmaps\\mp\\_helper::"), (std::set<std::string>{"helper", "setup"}));
}

} // namespace

namespace {

// Needs a client that has been initialized. The uri is fixed, so each caller brings a fresh client
// and opens it once.
std::set<std::string> builtinsAfter(ServerClient& client, const std::string& text, int line, int character)
{
    client.open("untitled:game", text);
    const Json answer = client.request(
        "textDocument/completion",
        {{"textDocument", {{"uri", "untitled:game"}}}, {"position", {{"line", line}, {"character", character}}}});
    std::set<std::string> labels;
    for (const Json& item : answer["result"]["items"])
        labels.insert(item["label"].get<std::string>());
    return labels;
}

TEST(Completion, OffersTheBuiltinsOfTheScriptsGame)
{
    // An #include names CoD2; setTimerUp is CoD's and UO's, setShadowHint CoD2's alone.
    ServerClient taken;
    taken.initialize();
    // The cursor is behind the tab and "set", at character 4. Labels are compared with their case,
    // so each name is written as the server spells it.
    const std::set<std::string> cod2 = builtinsAfter(taken, "#include maps\\mp\\_utility;\nmain()\n{\n\tset\n}\n", 3,
                                                     4);
    EXPECT_TRUE(cod2.contains("setshadowhint"));
    EXPECT_FALSE(cod2.contains("setTimerUp"));

    ServerClient chosen;
    // Sent by hand because initialize() has no place for initializationOptions. The script below
    // has no #include, so the game comes from the option.
    chosen.request("initialize", {{"initializationOptions", {{"game", "UO"}}}});
    const std::set<std::string> uo = builtinsAfter(chosen, "main()\n{\n\tset\n}\n", 2, 4);
    EXPECT_TRUE(uo.contains("setTimerUp"));
    EXPECT_FALSE(uo.contains("setshadowhint"));

    ServerClient unknown;
    unknown.request("initialize", {{"initializationOptions", {{"game", "quake"}}}});
    // The answer to initialize was taken out by request(), so what is left is the complaint about
    // the name.
    ASSERT_EQ(unknown.sent().size(), 1u);
    EXPECT_EQ(unknown.sent()[0]["method"], "window/logMessage");
}

} // namespace
