// Google Benchmark's console output, then each maker's median time beside its floor's and their ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// Pairs "maker/<name>" with "floor/<name>" and prints one line per name once every benchmark has run.
class FloorTable : public benchmark::ConsoleReporter {
public:
    explicit FloorTable(double goal);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // False when a benchmark stopped because its maker gave a wrong result.
    bool resultsRight() const { return resultsRight_; }

private:
    struct Line {
        std::string name;
        double makerNs = -1;
        double floorNs = -1;
        bool wrong = false;
        std::int64_t order = 0; // the earlier registration of the pair, so the table keeps the source's order
    };
    Line& line(const std::string& name, std::int64_t order);

    double goal_;
    std::vector<Line> lines_;
    bool resultsRight_ = true;
};

} // namespace bench
