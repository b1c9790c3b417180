/*
 * Drives a language server inside the test process with JSON-RPC messages and checks the
 * diagnostics, answers, log messages and exit codes that come back. ServerClient has the server
 * handle a message and then publish its pending checks, so the resulting lists are ready for
 * published() straight away. That call takes the lists out, which is why some tests call it and
 * drop the result before the step they measure. The mod tests share a folder on disk and a level
 * script through ServerWithMod; the others open untitled: documents, whose text exists only in the
 * messages.
 */
#include "ModFolder.h"
#include "ServerClient.h"
#include "app/CheckCommand.h"
#include "files/FileBytes.h"
#include "lsp/FileUri.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using examples::ServerClient;
using Json = nlohmann::json;

// A level's main script with two faults the mod shows: too many arguments for the helper, and a function
// the helper does not have.
const std::string kLevel = "main()\n"
                           "{\n"
                           "\tmaps\\mp\\mp_test_fx::main();\n"
                           "\tmaps\\mp\\_helper::helper(1, 2, 3);\n"
                           "\tmaps\\mp\\_helper::later();\n"
                           "\tmaps\\mp\\_fx::loopfx(\"fire\", (0, 0, 0), 1);\n"
                           "}\n";

struct Seen {
    // Places are zero-based, as in the protocol; a severity of 1 is an error and 2 a warning.
    int line;
    int character;
    int severity;
    std::string message;
};

std::vector<Seen> seen(const Json& diagnostics)
{
    std::vector<Seen> all;
    for (const Json& d : diagnostics)
        all.push_back({d["range"]["start"]["line"], d["range"]["start"]["character"], d["severity"], d["message"]});
    return all;
}

std::vector<int> linesOf(const Json& diagnostics)
{
    std::vector<int> lines;
    for (const Seen& d : seen(diagnostics))
        lines.push_back(d.line);
    return lines;
}

// The folder is declared before the client, so the constructor can write into it first and the
// client is destroyed while the folder object still exists.
class ServerWithMod : public ::testing::Test {
protected:
    ServerWithMod()
    {
        // The level goes to disk as well as into didOpen, because CheckCommand reads it from
        // there.
        level = mod.write("maps/mp/mp_test.gsc", kLevel);
        levelUri = lsp::FileUri::of(level);
        // Spelled as on disk, while the level calls maps\mp\_helper: the server has to match the
        // two without regard to case.
        helperUri = lsp::FileUri::of(mod.root() / "maps/mp/_Helper.GSC");
        client.initialize(lsp::FileUri::of(mod.root()));
    }

    examples::ModFolder mod{"lsp"};
    std::filesystem::path level;
    std::string levelUri;
    std::string helperUri;
    ServerClient client;
};

TEST_F(ServerWithMod, GivesTheConsoleChecksOnTheirLines)
{
    client.open(levelUri, kLevel);
    const std::vector<Json> lists = client.published(levelUri);
    ASSERT_EQ(lists.size(), 1u);
    const std::vector<Seen> found = seen(lists[0]);
    ASSERT_EQ(found.size(), 2u) << lists[0].dump(1);
    EXPECT_EQ(found[0].line, 3);
    EXPECT_EQ(found[0].character, 1);
    EXPECT_EQ(found[0].severity, 2) << "extra arguments are a warning";
    EXPECT_EQ(found[1].line, 4);
    // The kind of problem, and the path it names covered.
    EXPECT_EQ(lists[0][1]["code"], "unknown-function");
    // The end is exclusive: one tab and the 15 characters of maps\mp\_helper end at 16, so neither
    // the "::" nor the function's name is covered.
    EXPECT_EQ(lists[0][1]["range"]["end"], (Json{{"line", 4}, {"character", 16}}));
    EXPECT_EQ(found[1].severity, 1);

    // Word for word what --check prints for the same file.
    std::ostringstream out;
    std::ostringstream err;
    app::CheckCommand::run({level.string()}, out, err);
    for (const Seen& d : found) {
        std::string printed = ":";
        printed += std::to_string(d.line + 1) + ":" + std::to_string(d.character + 1)
                   + (d.severity == 1 ? ": error: " : ": warning: ") + d.message + "\n";
        EXPECT_NE(out.str().find(printed), std::string::npos) << out.str();
    }
}

TEST_F(ServerWithMod, AnEditIsCheckedAgainAsTyped)
{
    client.open(levelUri, kLevel);
    // Takes out the list from the opening, so that the count below is the edit's alone.
    client.published(levelUri);
    client.change(levelUri, "main()\n{\n\tx = ;\n}\n", 2);
    const std::vector<Json> lists = client.published(levelUri);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(linesOf(lists[0]), std::vector<int>{2});
    EXPECT_EQ(client.sent().size(), 0u);

    client.change(levelUri, "main()\n{\n}\n", 3);
    // A script without faults still gets a list, an empty one: the editor keeps the old marks
    // until a new list replaces them.
    ASSERT_EQ(client.published(levelUri).at(0), Json::array());
}

TEST_F(ServerWithMod, AChangeToACalledScriptChecksItsCallersAgain)
{
    client.open(levelUri, kLevel);
    client.open(helperUri, "helper(a, b)\n{\n}\n");
    EXPECT_EQ(linesOf(client.published(levelUri).at(0)), (std::vector<int>{3, 4}));

    // Unsaved: the callers read the editor's text, not the file's.
    client.change(helperUri, "helper(a, b, c)\n{\n}\n\nlater()\n{\n}\n", 2);
    const std::vector<Json> lists = client.published(levelUri);
    ASSERT_EQ(lists.size(), 1u);
    // The edited helper takes three parameters and has later(), so both findings go although the
    // level's own text did not change.
    EXPECT_EQ(lists[0], Json::array());

    // Closed, the helper is the file again.
    client.notify("textDocument/didClose", {{"textDocument", {{"uri", helperUri}}}});
    // The closed helper gets an empty list of its own, and the level's two findings return because
    // the edit was never written to disk.
    EXPECT_EQ(client.published(helperUri).at(0), Json::array());
    EXPECT_EQ(linesOf(client.published(levelUri).at(0)), (std::vector<int>{3, 4}));

    // A script that does not name the helper is left alone.
    const std::string other = lsp::FileUri::of(mod.write("maps/mp/other.gsc", "main()\n{\n}\n"));
    client.open(other, "main()\n{\n}\n");
    client.published(other);
    client.open(helperUri, "helper(a, b)\n{\n}\n");
    EXPECT_TRUE(client.published(other).empty());
}

TEST_F(ServerWithMod, AFileChangedOnDiskChecksTheOpenScriptsAgain)
{
    client.open(levelUri, kLevel);
    EXPECT_EQ(linesOf(client.published(levelUri).at(0)), (std::vector<int>{3, 4}));
    // Only the disk changes here. The server learns of it from the notification that follows,
    // where type 2 means changed and only the helper is named.
    mod.write("maps/mp/_Helper.GSC", "helper(a, b, c)\n{\n}\n\nlater()\n{\n}\n");
    client.notify("workspace/didChangeWatchedFiles", {{"changes", {{{"uri", helperUri}, {"type", 2}}}}});
    EXPECT_EQ(client.published(levelUri).at(0), Json::array());
}

TEST_F(ServerWithMod, PlacesCountUtf16UnitsAndAByteOrderMarkIsSkipped)
{
    client.open(levelUri, "main()\n{\n\t/* \xC3\xA9\xF0\x9D\x84\x9E */ x = ;\n}\n");
    const std::vector<Seen> found = seen(client.published(levelUri).at(0));
    ASSERT_EQ(found.size(), 1u);
    // The ";" is byte 19 of its line, and character 15: "é" is one unit, "𝄞" two.
    EXPECT_EQ(found[0].line, 2);
    EXPECT_EQ(found[0].character, 15);

    client.change(levelUri, "\xEF\xBB\xBFmain()\n{\n}\n", 2);
    const std::vector<Seen> marked = seen(client.published(levelUri).at(0));
    // One finding and no more: the mark is reported, and main() behind it still reads as a
    // function.
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_NE(marked[0].message.find("byte-order mark"), std::string::npos);
}

TEST_F(ServerWithMod, AFileDeletedWhileOpenIsStillChecked)
{
    client.open(levelUri, kLevel);
    client.published(levelUri);
    std::filesystem::remove_all(mod.root() / "maps");
    client.change(levelUri, kLevel + "\nmore()\n{\n\tmore();\n}\n", 2);
    const std::vector<Json> lists = client.published(levelUri);
    ASSERT_EQ(lists.size(), 1u);
    // With its mod gone, the paths name no script (warnings now, each at its first call), and the effect
    // the level's _fx script loaded is loaded nowhere.
    EXPECT_EQ(linesOf(lists[0]), (std::vector<int>{2, 3, 5}));
    for (const Seen& d : seen(lists[0]))
        EXPECT_EQ(d.severity, 2) << d.message;
    client.notify("textDocument/didSave", {{"textDocument", {{"uri", levelUri}}}});
    // A save with no change to the text makes the server publish again.
    EXPECT_EQ(client.published(levelUri).size(), 1u);
}

TEST(Server, ChecksA16MiBScriptAndRefusesALargerOne)
{
    ServerClient client;
    client.initialize();
    std::string text = "main()\n{\n";
    // With a limit of 16,777,216 bytes, the 9 bytes above and 2,097,143 filler lines of 8 come to
    // 16,777,153. The faulty end adds 9, which leaves the script 54 bytes under the limit; the 64
    // line breaks added later take it 10 bytes over.
    while (text.size() < files::FileBytes::kMaxSize - 64)
        text += "\tx = 1;\n";
    text += "\tx = ;\n}\n";
    client.open("untitled:big", text);
    const std::vector<Seen> found = seen(client.published("untitled:big").at(0));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_GT(found[0].line, 2000000);

    client.change("untitled:big", text + std::string(64, '\n'), 2);
    const std::vector<Seen> refused = seen(client.published("untitled:big").at(0));
    ASSERT_EQ(refused.size(), 1u);
    // The refusal is itself a diagnostic, placed at the start of the text.
    EXPECT_EQ(refused[0].line, 0);
    EXPECT_NE(refused[0].message.find("larger than 16 MiB"), std::string::npos);
}

TEST(Server, AnswersWhatItCannotTakeWithTheProtocolsErrors)
{
    struct Case {
        const char* body;
        int code;
    };
    // The codes are JSON-RPC's: -32700 for text that is not JSON, here for want of a closing
    // brace, -32600 for an invalid request and -32601 for an unknown method. The last case is well
    // formed but comes at the wrong time, a second initialize.
    const std::vector<Case> cases{
        {"{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"shutdown\"", -32700},
        {"[1,2]", -32600},
        {"{\"jsonrpc\":\"2.0\",\"id\":1}", -32600},
        {"{\"jsonrpc\":\"2.0\",\"id\":[1],\"method\":\"shutdown\"}", -32600},
        {"{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":7}", -32600},
        {"{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"textDocument/frobnicate\"}", -32601},
        {"{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"initialize\",\"params\":{}}", -32600},
    };
    ServerClient client;
    // Before initialize a request is refused with -32002. request() takes its answer out of
    // sent(), so the counts in the loop start from none.
    const Json early = client.request("shutdown");
    EXPECT_EQ(early["error"]["code"], -32002);
    client.initialize();
    for (const Case& c : cases) {
        // raw() sends the body as it stands, where request() would build valid JSON with an id of
        // its own.
        client.raw(c.body);
        ASSERT_EQ(client.sent().size(), 1u) << c.body;
        EXPECT_EQ(client.sent()[0]["error"]["code"], c.code) << c.body;
        client.sent().clear();
    }
    // A place past any line is the text's end; one that is no integer is refused.
    client.open("untitled:x", "main()\n{\n}\n");
    client.sent().clear();
    for (const char* line : {"18446744073709551615", "-9223372036854775808", "1e300", "2.5", "\"1\""}) {
        // The number is spliced in as text so that the JSON parser settles its type: the first two
        // become 64-bit integers, the largest unsigned and the smallest signed, while 1e300 and
        // 2.5 become floating-point numbers.
        const Json answer = client.request(
            "textDocument/hover",
            Json::parse(std::string(R"({"textDocument":{"uri":"untitled:x"},"position":{"character":0,"line":)") + line
                        + "}}"));
        // A point, an exponent or a quote marks the spellings that are not integers. The integers
        // get a null result and no error, however far out of range they are.
        if (std::string(line).find_first_of(".e\"") == std::string::npos)
            EXPECT_TRUE(answer.contains("result") && answer["result"].is_null()) << line << answer.dump();
        else
            EXPECT_EQ(answer["error"]["code"], -32602) << line;
    }
    client.sent().clear();
    // Notifications are never answered: unknown, or with parameters that make no sense (then logged).
    client.notify("$/setTrace", {{"value", "off"}});
    client.notify("workspace/frobnicate");
    EXPECT_TRUE(client.sent().empty());
    client.notify("textDocument/didOpen", {{"textDocument", 5}});
    client.notify("textDocument/didChange",
                  {{"textDocument", {{"uri", "untitled:never-opened"}}}, {"contentChanges", Json::array()}});
    // The two notifications, one with a number for its document and one for a document never
    // opened, leave one log message between them.
    ASSERT_EQ(client.sent().size(), 1u);
    EXPECT_EQ(client.sent()[0]["method"], "window/logMessage");
}

TEST(Server, ShutsDownThenExits)
{
    ServerClient client;
    client.initialize();
    EXPECT_EQ(client.request("shutdown")["result"], nullptr);
    // After shutdown a request is an error, but the server runs on until exit arrives.
    EXPECT_EQ(client.request("textDocument/hover")["error"]["code"], -32600);
    EXPECT_FALSE(client.server().exited());
    client.notify("exit");
    EXPECT_TRUE(client.server().exited());
    // The code tells whether shutdown came before exit: 0 here, 1 for the server below.
    EXPECT_EQ(client.server().exitCode(), 0);

    ServerClient abrupt;
    abrupt.initialize();
    abrupt.notify("exit");
    EXPECT_EQ(abrupt.server().exitCode(), 1);
}

TEST(Server, ServesAStreamToItsEndOrItsExit)
{
    const auto framed = [](const std::string& body) {
        return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    const std::string initialize = framed(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{}})");
    // The second header promises 40 bytes and 10 follow. Input that ends without shutdown and exit
    // makes serve return 1, yet the initialize before it has been answered.
    std::istringstream ended(initialize + "Content-Length: 40\r\n\r\n{\"jsonrpc\"");
    std::ostringstream out;
    EXPECT_EQ(lsp::LanguageServer::serve(ended, out), 1);
    EXPECT_NE(out.str().find("\"capabilities\""), std::string::npos);

    // The body behind exit is not JSON, so reading it would send a parse error; the search for
    // -32700 below shows that the reading stopped.
    std::istringstream exited(initialize + framed(R"({"jsonrpc":"2.0","id":2,"method":"shutdown"})")
                              + framed(R"({"jsonrpc":"2.0","method":"exit"})") + framed("never read"));
    std::ostringstream answered;
    EXPECT_EQ(lsp::LanguageServer::serve(exited, answered), 0);
    EXPECT_EQ(answered.str().find("never read"), std::string::npos);
    EXPECT_EQ(answered.str().find("-32700"), std::string::npos);

    // The checks wait while messages are waiting, but not past 64 of them, and none follows the shutdown.
    const std::string open = framed(
        R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":"untitled:a","text":"x"}}})");
    const std::string shutdown = framed(R"({"jsonrpc":"2.0","id":2,"method":"shutdown"})");
    // 70 messages stand between the open and the shutdown, more than the 64 the checks wait for.
    // In the other stream shutdown follows the open directly, and nothing is published.
    std::string busy = initialize + open;
    for (int i = 0; i < 70; ++i)
        busy += framed(R"({"jsonrpc":"2.0","method":"$/progress","params":{}})");
    for (const auto& [stream, published] :
         std::vector<std::pair<std::string, bool>>{{initialize + open + shutdown, false}, {busy + shutdown, true}}) {
        std::istringstream in(stream);
        std::ostringstream sent;
        lsp::LanguageServer::serve(in, sent);
        const std::size_t diagnostics = sent.str().find("publishDiagnostics");
        EXPECT_EQ(diagnostics != std::string::npos, published);
        if (published) {
            EXPECT_LT(diagnostics, sent.str().find("\"id\":2"));
        }
    }
}

} // namespace

namespace {

TEST(Server, APartOfTheTextReplacesWhatItsRangeCovers)
{
    ServerClient client;
    client.initialize();
    client.open("untitled:part", "main()\n{\n\t/*\xF0\x9D\x84\x9E*/ x = ;\n}\n");
    ASSERT_EQ(client.published("untitled:part").at(0).size(), 1u);
    // The "1" goes before the ";", character 12 of its line ("𝄞" is two units, four bytes); then "main"
    // becomes "start".
    const auto range = [](int line, int from, int to) {
        // The end is exclusive, so equal from and to cover nothing and the text is inserted there.
        return Json{{"start", {{"line", line}, {"character", from}}}, {"end", {{"line", line}, {"character", to}}}};
    };
    // The changes apply in order, each to the text the one before it left.
    client.notify("textDocument/didChange",
                  {{"textDocument", {{"uri", "untitled:part"}, {"version", 2}}},
                   {"contentChanges",
                    {{{"range", range(2, 12, 12)}, {"text", "1"}}, {{"range", range(0, 0, 4)}, {"text", "start"}}}}});
    // Counted in bytes, character 12 would be the "=", and in code points the end of the line
    // behind the ";". Either would leave a fault, so the empty list shows that UTF-16 units were
    // counted.
    EXPECT_EQ(client.published("untitled:part").at(0), Json::array());
    const Json symbols = client.request("textDocument/documentSymbol",
                                        {{"textDocument", {{"uri", "untitled:part"}}}})["result"];
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_EQ(symbols[0]["name"], "start");
    client.change("untitled:part", "", 3);
    client.notify("textDocument/didChange",
                  {{"textDocument", {{"uri", "untitled:part"}, {"version", 4}}},
                   {"contentChanges", {{{"range", range(0, 0, 0)}, {"text", "a()\n{\n\tb = \xC3\xA9 + 1;\n}\n"}}}}});
    client.sent().clear();
    const Json hover = client.request("textDocument/hover", {{"textDocument", {{"uri", "untitled:part"}}},
                                                             {"position", {{"line", 0}, {"character", 0}}}})["result"];
    EXPECT_NE(hover["contents"]["value"].get<std::string>().find("a()"), std::string::npos);
}

} // namespace
