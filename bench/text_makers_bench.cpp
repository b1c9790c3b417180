// The time each text maker takes for a typical call; a maker that gives a wrong text is never timed.
#include "Golden.h"
#include "MapScriptExample.h"
#include "MedianTable.h"

#include "arena/Arena.h"
#include "effects/EffectsCatalogue.h"
#include "gsc/Parser.h"
#include "worldspawn/WorldspawnTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using worldspawn::WorldspawnTable;

// Both the check and the timing take their record from here, so the text that is timed is the one
// that was compared. Its three values must agree with kToujaneArenaText.
arena::Arena toujaneArena()
{
    arena::Arena a;
    a.map = "mp_toujane";
    a.longname = "Toujane";
    a.gametype = "tdm dm";
    return a;
}

// The untouched window's script again and again, one CR LF between copies, up to 16 MiB.
const std::string& sixteenMiBScript()
{
    // Built once, on the first call, which makersAreRight makes before any timing; later calls
    // return the same string, so no benchmark pays for building it.
    static const std::string script = [] {
        const std::string one = examples::untouchedWindowScript() + "\r\n";
        std::string text;
        // The size is tested before a copy is added, so the text ends on a whole copy and never
        // passes 16 MiB: at 548 bytes a copy, 30615 fit, 16777020 bytes in all.
        while (text.size() + one.size() <= (16u << 20))
            text += one;
        return text;
    }();
    return script;
}

const char* const kToujaneArenaText = "{\r\nmap \"mp_toujane\"\r\nlongname \"Toujane\"\r\ngametype \"tdm dm\"\r\n}";

// Each maker's result against the text it must give; prints each wrong one.
bool makersAreRight()
{
    // Turns false at the first mismatch and stays so, while the later checks still run and print
    // their own.
    bool right = true;
    const auto check = [&right](bool holds, const std::string& what) {
        if (!holds) {
            std::fprintf(stderr, "wrong result, not timed: %s\n", what.c_str());
            right = false;
        }
    };
    check(examples::untouchedWindowRecord().sHead() == examples::untouchedWindowScript(),
          "sHead of the untouched window");
    check(toujaneArena().sCompleteString() == kToujaneArenaText, "sCompleteString of mp_toujane");
    const golden::Golden catalogue("effects_catalogue.txt");
    check(effects::EffectsCatalogue::sListing("Misc_Effects") == catalogue.text("Misc_Effects"),
          "sListing(\"Misc_Effects\")");
    const golden::Golden displays("worldspawn_displays.txt");
    for (const std::string& name : displays.names()) {
        const worldspawn::MapRow* row = WorldspawnTable::FindMap(name);
        // The test of row comes first, so a name FindMap does not know counts as a wrong result
        // instead of being dereferenced.
        check(row && WorldspawnTable::sDisplay(*row) == displays.text(name), "FindMap and sDisplay of " + name);
    }
    const gsc::ParseResult composed = gsc::Parser::parse(examples::untouchedWindowScript());
    check(composed.errors.empty() && composed.script.functions.size() == 1, "reading the untouched window's script");
    const gsc::ParseResult large = gsc::Parser::parse(sixteenMiBScript());
    // One function is expected from each copy. 548 is the length of one copy with its CR LF, so it
    // must change whenever the untouched window's script changes length.
    check(large.errors.empty() && large.script.functions.size() == sixteenMiBScript().size() / 548,
          "reading the 16 MiB script");
    return right;
}

void sHead(benchmark::State& state)
{
    const mapscript::mymapgsc record = examples::untouchedWindowRecord();
    for (auto _ : state) {
        std::string text = record.sHead();
        // Keeps the compiler from dropping a text that nothing reads. The string is also freed
        // within the iteration, so that cost is in the time.
        benchmark::DoNotOptimize(text);
    }
}

void sCompleteString(benchmark::State& state)
{
    const arena::Arena record = toujaneArena();
    for (auto _ : state) {
        std::string text = record.sCompleteString();
        benchmark::DoNotOptimize(text);
    }
}

void sListing(benchmark::State& state)
{
    const std::string category = "Misc_Effects";
    for (auto _ : state) {
        auto text = effects::EffectsCatalogue::sListing(category);
        benchmark::DoNotOptimize(text);
    }
}

// What one press of the worldspawn window's button costs, for each of the 40 maps.
void findMapAndDisplay(benchmark::State& state)
{
    const golden::Golden displays("worldspawn_displays.txt");
    for (auto _ : state) {
        for (const std::string& name : displays.names()) {
            // FindMap's result is dereferenced untested: this relies on makersAreRight having
            // found a row for each of these names. One iteration covers the whole list, so the
            // time is for all the maps together.
            std::string text = WorldspawnTable::sDisplay(*WorldspawnTable::FindMap(name));
            benchmark::DoNotOptimize(text);
        }
    }
}

// The reader on the script a mapper saves, and on a script as large as --check reads.
void readScript(benchmark::State& state, const std::string& script)
{
    for (auto _ : state) {
        gsc::ParseResult result = gsc::Parser::parse(script);
        benchmark::DoNotOptimize(result);
    }
}

void readComposedScript(benchmark::State& state)
{
    // The temporary script lives until readScript returns, so composing it stays outside the timed
    // loop.
    readScript(state, examples::untouchedWindowScript());
}

void readSixteenMiBScript(benchmark::State& state)
{
    readScript(state, sixteenMiBScript());
}

BENCHMARK(sHead)->Name("sHead");
BENCHMARK(sCompleteString)->Name("sCompleteString");
BENCHMARK(sListing)->Name("sListing(Misc_Effects)");
BENCHMARK(findMapAndDisplay)->Name("FindMap+sDisplay x40");
BENCHMARK(readComposedScript)->Name("read sHead's script");
BENCHMARK(readSixteenMiBScript)->Name("read a 16 MiB script");

} // namespace

int main(int argc, char** argv)
{
    // Takes the library's own flags out of argv, so whatever is left for the next test is unknown
    // and ends the run.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Must stay ahead of the run, as the benchmarks themselves compare nothing.
    if (!makersAreRight())
        return 1;
    bench::MedianTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
