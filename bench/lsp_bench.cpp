// The language server's speed where an editor waits on it: the diagnostics after a change to a script of
// 6,000 lines, and the first completion in a workspace of 500 scripts, which indexes them all, beside
// --check on the same files. Medians of several rounds, in one run.
#include "StockScriptMaker.h"

#include "app/CheckCommand.h"
#include "lsp/FileUri.h"
#include "lsp/LanguageServer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// The clock is a steady one, so a change of the system time during a run cannot distort the
// result, which keeps its fractions of a millisecond.
double millisecondsOf(const std::function<void()>& work)
{
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts a copy and needs at least one time. Both round counts used here are odd: 31 rounds give
// index 15, and 7 give index 3.
double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Counts line feeds, so a last line without one is not counted.
int linesOf(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Whole functions of stock-shaped script, about `lines` lines of them.
std::string scriptOfLines(int lines, std::uint32_t seed)
{
    // A first guess of 30 bytes a line, corrected below by what it really yields. For 200 lines it
    // asks for 6,000 bytes; if those held 240 lines, the second call would ask for 6000 * 200 /
    // 240 = 5,000. The same seed serves both calls, and max() keeps a text without line feeds from
    // dividing by zero.
    std::size_t size = static_cast<std::size_t>(lines) * 30;
    std::string text = bench::StockScriptMaker::functions(size, seed);
    size = static_cast<std::size_t>(static_cast<double>(size) * lines / std::max(1, linesOf(text)));
    return bench::StockScriptMaker::functions(size, seed);
}

void write(const fs::path& file, const std::string& text)
{
    // An ofstream creates no folders, so the parents are made first; binary mode keeps the line
    // breaks as they were generated.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Builds a JSON-RPC message. With an id above 0 it is a request that expects a response; left at
// the default 0 it carries no id and is a notification.
std::string message(const std::string& method, Json params, int id = 0)
{
    Json m{{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
    if (id > 0)
        m["id"] = id;
    return m.dump();
}

} // namespace

int main()
{
    // The clock's tick count in the name keeps runs from sharing a folder.
    const fs::path root = fs::temp_directory_path()
                          / ("tavrik-lsp-bench-" + std::to_string(Clock::now().time_since_epoch().count()));
    int status = 0;

    // A script of 6,000 lines, changed as typed: each round sends the whole text (full sync) with one
    // line more or less, and waits for its diagnostics.
    {
        const std::string script = scriptOfLines(6000, 7);
        const fs::path file = root / "edit/maps/mp/mp_bench.gsc";
        write(file, script);
        const std::string uri = lsp::FileUri::of(file);
        int published = 0;
        // Adds 1 for each body that carries diagnostics. This runs inside the timed step, so it
        // searches the text and does not parse the JSON.
        lsp::LanguageServer server([&published](const std::string& body) {
            published += body.find("publishDiagnostics") != std::string::npos;
        });
        server.handle(message("initialize", {{"rootUri", lsp::FileUri::of(root / "edit")}}, 1));
        server.handle(
            message("textDocument/didOpen",
                    {{"textDocument", {{"uri", uri}, {"languageId", "gsc"}, {"version", 1}, {"text", script}}}}));
        // Brings out the diagnostics of the opening before any timing, so that they do not fall
        // into the first round.
        server.publishPending();
        std::vector<double> times;
        for (int round = 0; round < 31; ++round) {
            // Even rounds add a line feed and odd ones take it away again. The server opened with
            // the plain script, so every round sends a text that differs from the one it holds.
            const std::string text = round % 2 ? script : script + "\n";
            // Built before the clock starts, so that turning the whole text into JSON is not
            // measured. Versions run from 2 to 32, following the 1 of the opening.
            const std::string change = message(
                "textDocument/didChange",
                {{"textDocument", {{"uri", uri}, {"version", round + 2}}}, {"contentChanges", {{{"text", text}}}}});
            times.push_back(millisecondsOf([&] {
                server.handle(change);
                server.publishPending();
            }));
        }
        const double ms = median(times);
        std::printf("diagnostics after a change to a script of %d lines (%.0f KB): %.1f ms (goal: 30 ms)%s\n",
                    linesOf(script), static_cast<double>(script.size()) / 1024, ms,
                    ms <= 30 ? "" : "  SLOWER THAN THE GOAL");
        // One for the opening and one for each of the 31 rounds makes 32. Fewer means some round
        // had nothing to wait for; missing the goal is only printed and leaves the status alone.
        if (published < 32)
            status = 1;
    }

    // A workspace of 500 scripts: the first question about it indexes every script.
    {
        const fs::path mod = root / "mod";
        std::size_t bytes = 0;
        int lines = 0;
        for (int i = 0; i < 500; ++i) {
            // Each script has its own seed, 100 to 599, so the workspace is not one text repeated.
            const std::string text = scriptOfLines(200, 100 + static_cast<std::uint32_t>(i));
            bytes += text.size();
            lines += linesOf(text);
            // Spreads the scripts over 20 folders, 25 in each. Script 1 lands in folder1, which is
            // the path the level script below refers to.
            write(mod / "maps/mp" / ("folder" + std::to_string(i % 20)) / ("script" + std::to_string(i) + ".gsc"),
                  text);
        }
        const fs::path level = mod / "maps/mp/mp_level.gsc";
        const std::string levelText = "main()\n{\n\tmaps\\mp\\folder1\\script1::\n}\n";
        write(level, levelText);
        const std::string uri = lsp::FileUri::of(level);
        std::vector<double> indexed;
        std::size_t items = 0;
        for (int round = 0; round < 7; ++round) {
            std::string answer;
            // A new server every round, so that each completion is again the first one and finds
            // no index built earlier. Every body overwrites the last, leaving the completion's
            // answer to be parsed after the clock has stopped.
            lsp::LanguageServer server([&answer](const std::string& body) { answer = body; });
            server.handle(message("initialize", {{"rootUri", lsp::FileUri::of(mod)}}, 1));
            server.handle(message(
                "textDocument/didOpen",
                {{"textDocument", {{"uri", uri}, {"languageId", "gsc"}, {"version", 1}, {"text", levelText}}}}));
            server.publishPending();
            const std::string completion = message(
                "textDocument/completion",
                {{"textDocument", {{"uri", uri}}}, {"position", {{"line", 2}, {"character", 27}}}}, 2);
            indexed.push_back(millisecondsOf([&] { server.handle(completion); }));
            items = Json::parse(answer)["result"]["items"].size();
        }
        std::vector<double> checked;
        const std::string folder = mod.string();
        for (int round = 0; round < 7; ++round) {
            std::ostringstream out;
            std::ostringstream err;
            // The output goes to string streams, which keeps the terminal's speed out of the time.
            checked.push_back(millisecondsOf([&] { app::CheckCommand::run({folder}, out, err); }));
        }
        const double ms = median(indexed);
        std::printf("first completion in a workspace of 501 scripts (%d lines, %.1f MB), indexing them all: %.0f ms "
                    "(goal: 500 ms)%s; --check on the same folder: %.0f ms\n",
                    lines, static_cast<double>(bytes) / (1 << 20), ms, ms <= 500 ? "" : "  SLOWER THAN THE GOAL",
                    median(checked));
        // A completion without items would make the time meaningless, so it fails the run.
        if (items == 0)
            status = 1;
    }
    fs::remove_all(root);
    return status;
}
