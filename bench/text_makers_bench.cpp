// Each text maker beside its floor: copying a ready-made string equal to the maker's result.
#include "ExpectedTexts.h"
#include "FloorTable.h"
#include "MapScriptExample.h"

#include "effects/EffectsCatalogue.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace {

using worldspawn::WorldspawnTable;

// One allocation and one copy of each ready text: what any maker of these texts must at least spend.
void copyTexts(benchmark::State& state, const std::vector<std::string>& texts)
{
    for (auto _ : state) {
        for (const std::string& text : texts) {
            std::string copy = text;
            benchmark::DoNotOptimize(copy);
        }
    }
}

// Times one maker, once it has been seen to give the expected text: a wrong result is never timed.
template <class Make>
void timeMaker(benchmark::State& state, const std::string& expected, const char* wrong, Make make)
{
    if (make() != expected) {
        state.SkipWithError(wrong);
        return;
    }
    for (auto _ : state) {
        auto text = make();
        benchmark::DoNotOptimize(text);
    }
}

void floorSHead(benchmark::State& state)
{
    copyTexts(state, {examples::untouchedWindowScript()});
}

void makerSHead(benchmark::State& state)
{
    const mapscript::mymapgsc record = examples::untouchedWindowRecord();
    timeMaker(state, examples::untouchedWindowScript(), "sHead differs from the untouched window's script",
              [&record] { return record.sHead(); });
}

void floorSCompleteString(benchmark::State& state)
{
    copyTexts(state, {bench::toujaneArenaText()});
}

void makerSCompleteString(benchmark::State& state)
{
    const arena::Arena record = bench::toujaneArena();
    timeMaker(state, bench::toujaneArenaText(), "sCompleteString differs from the mp_toujane arena text",
              [&record] { return record.sCompleteString(); });
}

void floorSListing(benchmark::State& state)
{
    copyTexts(state, {bench::miscEffectsListing()});
}

void makerSListing(benchmark::State& state)
{
    const std::string category = "Misc_Effects";
    timeMaker(state, bench::miscEffectsListing(), "sListing(\"Misc_Effects\") differs from its 30 names",
              [&category] { return effects::EffectsCatalogue::sListing(category); });
}

std::vector<std::string> allDisplays()
{
    std::vector<std::string> displays;
    for (const worldspawn::MapRow& row : WorldspawnTable::Rows())
        displays.push_back(bench::worldspawnDisplay(row));
    return displays;
}

void floorFindMapDisplay(benchmark::State& state)
{
    copyTexts(state, allDisplays());
}

void makerFindMapDisplay(benchmark::State& state)
{
    const auto rows = WorldspawnTable::Rows();
    const std::vector<std::string> displays = allDisplays();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const worldspawn::MapRow* row = WorldspawnTable::FindMap(rows[i].name);
        if (row != &rows[i] || WorldspawnTable::sDisplay(*row) != displays[i]) {
            state.SkipWithError(("FindMap or sDisplay is wrong for " + rows[i].name).c_str());
            return;
        }
        names.push_back(rows[i].name);
    }
    for (auto _ : state) {
        for (const std::string& name : names) {
            std::string text = WorldspawnTable::sDisplay(*WorldspawnTable::FindMap(name));
            benchmark::DoNotOptimize(text);
        }
    }
}

BENCHMARK(makerSHead)->Name("maker/sHead");
BENCHMARK(floorSHead)->Name("floor/sHead");
BENCHMARK(makerSCompleteString)->Name("maker/sCompleteString");
BENCHMARK(floorSCompleteString)->Name("floor/sCompleteString");
BENCHMARK(makerSListing)->Name("maker/sListing(Misc_Effects)");
BENCHMARK(floorSListing)->Name("floor/sListing(Misc_Effects)");
BENCHMARK(makerFindMapDisplay)->Name("maker/FindMap+sDisplay x40");
BENCHMARK(floorFindMapDisplay)->Name("floor/FindMap+sDisplay x40");

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::FloorTable table(2.0);
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return table.resultsRight() ? 0 : 1;
}
