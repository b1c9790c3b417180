// Google Benchmark's console output, then one line per benchmark with its median time per call.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

class MedianTable : public benchmark::ConsoleReporter {
public:
    MedianTable();

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Line {
        std::string name;
        double ns;
        std::int64_t order; // the benchmark's registration, so the table keeps the source's order
    };
    std::vector<Line> lines_;
};

} // namespace bench
