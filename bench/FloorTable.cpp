// Collects the median CPU time of each maker and floor benchmark and prints them side by side.
#include "FloorTable.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string_view>

namespace bench {

namespace {

constexpr std::string_view kMaker = "maker/";
constexpr std::string_view kFloor = "floor/";
static_assert(kMaker.size() == kFloor.size(), "one prefix length strips either");

// The one time that stands for a benchmark: the median of its repetitions, or its only run.
bool isRepresentative(const benchmark::BenchmarkReporter::Run& run)
{
    // Aggregates can also be percentages, such as the coefficient of variation, so the unit is
    // checked along with the name.
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate)
        return run.aggregate_name == "median" && run.aggregate_unit == benchmark::kTime;
    // With several repetitions the single runs are passed over, and the median aggregate speaks
    // for them.
    return run.repetitions <= 1;
}

// CPU time, so that time the machine gives to other processes does not count against a maker.
double nanoseconds(const benchmark::BenchmarkReporter::Run& run)
{
    // The adjusted time is per iteration in the run's own unit, and the multiplier is that unit's
    // count in a second: 2.5 us gives 2.5 * 1e9 / 1e6 = 2500 ns.
    return run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

} // namespace

FloorTable::FloorTable(double goal)
    : benchmark::ConsoleReporter(OO_Tabular), goal_(goal)
{
}

// Finds the pair's line or adds it. The reference holds only until the next call, which may grow
// the vector and move its lines.
FloorTable::Line& FloorTable::line(const std::string& name, std::int64_t order)
{
    const auto found = std::ranges::find(lines_, name, &Line::name);
    if (found == lines_.end())
        return lines_.emplace_back(Line{.name = name, .order = order});
    found->order = std::min(found->order, order);
    return *found;
}

void FloorTable::ReportRuns(const std::vector<Run>& runs)
{
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // run_name carries no "_median" ending, so an aggregate falls on the same line as its
        // single runs.
        const std::string name = run.run_name.str();
        const bool maker = name.starts_with(kMaker);
        if (!maker && !name.starts_with(kFloor))
            continue;
        Line& entry = line(name.substr(kMaker.size()), run.family_index);
        if (run.error_occurred) {
            // An error in either half marks the whole pair, and no later run clears the mark.
            entry.wrong = true;
            resultsRight_ = false;
            continue;
        }
        if (isRepresentative(run))
            (maker ? entry.makerNs : entry.floorNs) = nanoseconds(run);
    }
}

void FloorTable::Finalize()
{
    benchmark::ConsoleReporter::Finalize();
    // Lines were added as results came in; sorting by the earlier family index restores the order
    // of registration.
    std::ranges::sort(lines_, {}, &Line::order);
    std::ostream& out = GetOutputStream();
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "\n%-28s %12s %12s %8s  %s\n", "maker", "ns/op", "floor ns/op", "ratio",
                  "goal");
    out << buffer;
    for (const Line& l : lines_) {
        // Times start at -1, so a negative one means that half never reported. A floor of 0 is
        // turned away too, as it would be the divisor.
        if (l.wrong || l.makerNs < 0 || l.floorNs <= 0) {
            std::snprintf(buffer, sizeof buffer, "%-28s %12s %12s %8s  %s\n", l.name.c_str(), "-", "-", "-",
                          l.wrong ? "WRONG RESULT, not timed" : "no result");
        } else {
            // A maker at 30 ns over a floor of 20 ns gives 1.50; a ratio equal to the goal still
            // meets it.
            const double ratio = l.makerNs / l.floorNs;
            std::snprintf(buffer, sizeof buffer, "%-28s %12.1f %12.1f %8.2f  <= %.1fx: %s\n", l.name.c_str(),
                          l.makerNs, l.floorNs, ratio, goal_, ratio <= goal_ ? "goal met" : "MISSES");
        }
        out << buffer;
    }
    out.flush();
}

} // namespace bench
