// The script reader and --check beside a plain tokenizer, on 16 MiB inputs: MB/s, the ratio to the
// tokenizer's time, and the peak of memory each holds, side by side in one run.
#include "PlainTokenizer.h"
#include "StockScriptMaker.h"

#include "gsc/CheckCommand.h"
#include "gsc/Parser.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every byte the program holds from the heap, and the most it held since the last reset.
std::atomic<std::size_t> heldBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* take(std::size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    const std::size_t held = heldBytes += malloc_usable_size(p);
    std::size_t peak = peakBytes.load();
    while (held > peak && !peakBytes.compare_exchange_weak(peak, held)) {}
    return p;
}

void give(void* p)
{
    if (!p)
        return;
    heldBytes -= malloc_usable_size(p);
    std::free(p);
}

} // namespace

void* operator new(std::size_t size)
{
    return take(size);
}
void* operator new[](std::size_t size)
{
    return take(size);
}
void operator delete(void* p) noexcept
{
    give(p);
}
void operator delete[](void* p) noexcept
{
    give(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    give(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    give(p);
}

namespace {

constexpr std::size_t kSize = gsc::CheckCommand::kMaxFileSize;

struct Shape {
    std::string name;
    std::string text;
};

// One function whose body repeats `statement` up to the size --check reads.
std::string denseFunction(const std::string& statement)
{
    const std::string head = "main()\n{\n";
    std::string text = head;
    while (text.size() + statement.size() + 2 <= kSize)
        text += statement;
    return text + "}\n";
}

struct Measured {
    double seconds;
    std::size_t peak; // above what was held before the call
};

Measured measure(const std::function<void()>& call)
{
    const std::size_t before = heldBytes.load();
    peakBytes = before;
    const auto start = std::chrono::steady_clock::now();
    call();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return {took.count(), peakBytes.load() - before};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double megabytesPerSecond(std::size_t bytes, double seconds)
{
    return static_cast<double>(bytes) / 1e6 / seconds;
}

} // namespace

int main()
{
    const int rounds = std::max(1, std::atoi(std::getenv("GSC_ROUNDS") ? std::getenv("GSC_ROUNDS") : "5"));
    const std::vector<Shape> shapes = {
        {"stock-style functions", bench::StockScriptMaker::functions(kSize)},
        {"main() of \";\"", denseFunction(";")},
        {"main() of \"x=1;\"", denseFunction("x=1;")},
        {"main() of \"{}\"", denseFunction("{}")},
    };
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tavrik-gsc-reader-bench.gsc";

    std::printf("16 MiB inputs, median of %d rounds; peak: the most heap held during the call, as a multiple of "
                "the file's size (--check's includes the file's bytes)\n",
                rounds);
    std::printf("goals: --check within 1.5 s and 8x; on stock-style functions, the reader within 2x the "
                "tokenizer's time and 4x\n\n");
    std::printf("%-24s %12s %12s %9s %12s %11s %12s %14s\n", "input", "floor MB/s", "reader MB/s", "ratio",
                "reader peak", "--check s", "--check MB/s", "--check peak");
    int status = 0;
    for (const Shape& shape : shapes) {
        const gsc::ParseResult read = gsc::Parser::parse(shape.text);
        if (!read.errors.empty()) {
            std::printf("%-24s not timed: the reader finds an error on line %d: %s\n", shape.name.c_str(),
                        read.errors.front().position.line, read.errors.front().message.c_str());
            status = 1;
            continue;
        }
        std::ofstream(file, std::ios::binary) << shape.text;
        std::vector<double> floor;
        std::vector<double> reader;
        std::vector<double> check;
        std::size_t readerPeak = 0;
        std::size_t checkPeak = 0;
        std::size_t tokens = 0;
        int exitCode = 0;
        // Each round runs all three, so that they share whatever else the machine is doing.
        for (int round = 0; round < rounds; ++round) {
            floor.push_back(measure([&] { tokens += bench::PlainTokenizer::count(shape.text).tokens; }).seconds);
            const Measured r = measure([&] {
                const gsc::ParseResult result = gsc::Parser::parse(shape.text);
                tokens += result.script.functions.size();
            });
            reader.push_back(r.seconds);
            readerPeak = std::max(readerPeak, r.peak);
            const Measured c = measure([&] {
                std::ostringstream out;
                std::ostringstream err;
                exitCode = gsc::CheckCommand::run({file.string()}, out, err);
            });
            check.push_back(c.seconds);
            checkPeak = std::max(checkPeak, c.peak);
        }
        if (exitCode != 0 || tokens == 0) {
            std::printf("%-24s --check gives %d on a script that reads without an error\n", shape.name.c_str(),
                        exitCode);
            status = 1;
        }
        const std::size_t bytes = shape.text.size();
        const double size = static_cast<double>(bytes);
        std::printf("%-24s %12.0f %12.0f %8.2fx %11.1fx %11.2f %12.0f %13.1fx\n", shape.name.c_str(),
                    megabytesPerSecond(bytes, median(floor)), megabytesPerSecond(bytes, median(reader)),
                    median(reader) / median(floor), static_cast<double>(readerPeak) / size, median(check),
                    megabytesPerSecond(bytes, median(check)), static_cast<double>(checkPeak) / size);
        std::fflush(stdout);
    }
    std::filesystem::remove(file);
    return status;
}
