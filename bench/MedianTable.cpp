// Collects the median CPU time of each benchmark and prints them together once all have run.
#include "MedianTable.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace bench {

namespace {

// The one time that stands for a benchmark: the median of its repetitions, or its only run.
bool isRepresentative(const benchmark::BenchmarkReporter::Run& run)
{
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate)
        return run.aggregate_name == "median" && run.aggregate_unit == benchmark::kTime;
    return run.repetitions <= 1;
}

// CPU time, so that time the machine gives to other processes does not count against a maker.
double nanoseconds(const benchmark::BenchmarkReporter::Run& run)
{
    return run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

} // namespace

MedianTable::MedianTable() : benchmark::ConsoleReporter(OO_Tabular)
{}

void MedianTable::ReportRuns(const std::vector<Run>& runs)
{
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (!run.error_occurred && isRepresentative(run))
            lines_.push_back({run.run_name.str(), nanoseconds(run), run.family_index});
    }
}

void MedianTable::Finalize()
{
    benchmark::ConsoleReporter::Finalize();
    std::ranges::sort(lines_, {}, &Line::order);
    std::ostream& out = GetOutputStream();
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "\n%-28s %12s\n", "maker", "median ns/op");
    out << buffer;
    for (const Line& l : lines_) {
        std::snprintf(buffer, sizeof buffer, "%-28s %12.1f\n", l.name.c_str(), l.ns);
        out << buffer;
    }
    out.flush();
}

} // namespace bench
