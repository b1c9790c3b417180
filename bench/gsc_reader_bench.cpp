// The script reader and --check beside a plain tokenizer, on 16 MiB inputs: MB/s, the ratio to the
// tokenizer's time, and the peak of memory each holds, side by side in one run.
#include "PlainTokenizer.h"
#include "StockScriptMaker.h"

#include "app/CheckCommand.h"
#include "files/FileBytes.h"
#include "gsc/Parser.h"
#include "gsc/ScriptSink.h"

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

// Every byte the program holds from the heap, and the most it held since the last reset; counted only
// in the rounds that measure memory, as counting costs the reader, which allocates, more than the
// tokenizer, which does not.
std::atomic<bool> counting{false};
std::atomic<std::size_t> heldBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* take(std::size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    if (!counting.load(std::memory_order_relaxed))
        return p;
    const std::size_t held = heldBytes += malloc_usable_size(p);
    std::size_t peak = peakBytes.load();
    while (held > peak && !peakBytes.compare_exchange_weak(peak, held)) {}
    return p;
}

void give(void* p)
{
    if (!p)
        return;
    if (counting.load(std::memory_order_relaxed))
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

constexpr std::size_t kSize = files::FileBytes::kMaxSize;

struct Shape {
    std::string name;
    std::string text;
    // What --check exits with: 1 for a shape the check refuses.
    int exitCode = 0;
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

// One statement of `first`, then `link` again and again, up to the size --check reads.
std::string oneStatement(const std::string& first, const std::string& link, const std::string& last)
{
    // Appended piece by piece: gcc 12 warns wrongly of overlapping copies in "..." + text.
    std::string text = "main()\n{\n";
    text += first;
    while (text.size() + link.size() + last.size() + 2 <= kSize)
        text += link;
    text += last;
    text += "}\n";
    return text;
}

// Empty functions up to the size --check reads, each named f, and a number after it when `numbered`.
std::string emptyFunctions(bool numbered)
{
    std::string text;
    for (int i = 0;; ++i) {
        std::string next = "f";
        if (numbered)
            next += std::to_string(i);
        next += "(){}\n";
        if (text.size() + next.size() > kSize)
            return text;
        text += next;
    }
}

// The time of a call, or, when `memory`, the most heap it held above what was held before it.
double measure(const std::function<void()>& call, bool memory = false)
{
    if (memory) {
        heldBytes = 0;
        peakBytes = 0;
        counting = true;
        call();
        counting = false;
        return static_cast<double>(peakBytes.load());
    }
    const auto start = std::chrono::steady_clock::now();
    call();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

// Takes every statement and function and keeps nothing: the reading --check does, without its checks.
class Discard : public gsc::ScriptSink {
public:
    void statement(const gsc::Statement&) override { ++seen; }
    void function(const gsc::Function&) override { ++seen; }
    std::size_t seen = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double megabytesPerSecond(std::size_t bytes, double seconds)
{
    return static_cast<double>(bytes) / 1e6 / seconds;
}

// A name of this run's own for its files, so that two benches at once never write into each other's.
std::string runId()
{
    static const std::string id = std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    return id;
}

// `before`, the number, then `after`: appended piece by piece, as gcc 12 warns wrongly of overlapping
// copies in "..." + text.
std::string numbered(const char* before, int n, const char* after)
{
    std::string text = before;
    text += std::to_string(n);
    text += after;
    return text;
}

void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The median time of --check on `paths` and, from one more run, the most heap it held.
struct CheckRun {
    double seconds;
    double peak;
    int exitCode;
};

CheckRun timeCheck(const std::vector<std::string>& paths, int rounds)
{
    int exitCode = 0;
    const auto run = [&] {
        std::ostringstream out;
        std::ostringstream err;
        exitCode = app::CheckCommand::run(paths, out, err);
    };
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round)
        times.push_back(measure(run));
    const double peak = measure(run, true);
    return {median(times), peak, exitCode};
}

// The name checks, which look up each path a script calls among the mod's files, beside the same
// check with no mod: a file of distinct paths that name nothing, and many scripts that each call one.
int namesBeside(int rounds)
{
    namespace fs = std::filesystem;
    const fs::path work = fs::temp_directory_path() / std::string("tavrik-gsc-names-bench-").append(runId());
    fs::remove_all(work);
    int status = 0;
    const auto expect = [&status](const char* what, const CheckRun& run) {
        if (run.exitCode != 0) {
            std::printf("%s: --check gives %d, not 0\n", what, run.exitCode);
            status = 1;
        }
    };

    std::string calls = "main()\n{\n";
    for (int n = 0;; ++n) {
        const std::string line = numbered("\tmaps\\mp\\z", n, "::f();\n");
        if (calls.size() + line.size() + 2 > kSize)
            break;
        calls += line;
    }
    calls += "}\n";
    for (int n = 0; n < 500; ++n)
        writeFile(work / "mod/maps/mp" / numbered("s", n, ".gsc"), "main()\n{\n}\n");
    writeFile(work / "mod/maps/mp/mp_names.gsc", calls);
    writeFile(work / "alone/mp_names.gsc", calls);
    const double size = static_cast<double>(calls.size());

    std::printf("\nname checks, median of %d rounds: --check s, and its peak heap as a multiple of the file; goal "
                "within 1.5 s and 8x, and linear in the mod's size\n",
                rounds);
    const CheckRun alone = timeCheck({(work / "alone/mp_names.gsc").string()}, rounds);
    const CheckRun beside = timeCheck({(work / "mod/maps/mp/mp_names.gsc").string()}, rounds);
    expect("distinct missing paths, no mod", alone);
    expect("distinct missing paths, 500-file mod", beside);
    std::printf("%-52s %8.2f s %6.1fx\n", "16 MiB of distinct missing maps\\mp\\zN::f(), no mod", alone.seconds,
                alone.peak / size);
    std::printf("%-52s %8.2f s %6.1fx\n", "the same beside a 500-file mod", beside.seconds, beside.peak / size);

    double first = 0;
    for (const int scripts : {5000, 20000}) {
        const fs::path maps = work / numbered("calls", scripts, "") / "maps";
        for (int n = 0; n < scripts; ++n)
            writeFile(maps / "mp" / numbered("s", n, ".gsc"),
                      numbered("main()\n{\n\tmaps\\mp\\missing", n, "::f();\n}\n"));
        const CheckRun run = timeCheck({maps.string()}, rounds);
        expect("scripts calling a missing script", run);
        if (first == 0)
            first = run.seconds;
        std::printf("%-52s %8.2f s %6.1fx as long as 5,000\n",
                    numbered("", scripts, " scripts, each calling one missing script").c_str(), run.seconds,
                    run.seconds / first);
    }
    fs::remove_all(work);
    return status;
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
        {"\"f(){}\" again", emptyFunctions(false), 1},
        {"\"f1(){}\" and on", emptyFunctions(true)},
        {"x = 1+1+...;", oneStatement("x = 1", "+1", ";"), 1},
        {"f(1,1,...);", oneStatement("f(1", ",1", ");"), 1},
    };
    const std::filesystem::path file = std::filesystem::temp_directory_path()
                                       / (std::string("tavrik-gsc-reader-bench-").append(runId()).append(".gsc"));

    std::printf("16 MiB inputs, median of %d rounds; floor: a byte loop that cuts the tokens and keeps none; "
                "tokens: the same loop handing out each token (kind, text, line, column), one call a token; x: the "
                "time as a multiple of the floor's, and for the streaming reading also of the tokens'; peak: the "
                "most heap held during one more call, as a multiple of the file's size (--check's includes the "
                "file's bytes)\n",
                rounds);
    std::printf("reader: the tree Open reads; streaming: the reading --check does, which keeps no tree\n");
    std::printf("goals: --check within 1.5 s and 8x; on stock-style functions, the reading within 2x a plain "
                "tokenizer's time and 4x\n\n");
    std::printf("%-22s %7s %7s | %7s %7s %7s | %9s %7s %7s %7s | %8s %7s\n", "input", "floor", "tokens", "reader", "",
                "peak", "streaming", "", "", "peak", "--check", "peak");
    std::printf("%-22s %7s %7s | %7s %7s %7s | %9s %7s %7s %7s | %8s %7s\n", "", "MB/s", "MB/s", "MB/s", "x", "",
                "MB/s", "x", "x tok", "", "s", "");
    int status = 0;
    for (const Shape& shape : shapes) {
        std::ofstream(file, std::ios::binary) << shape.text;
        std::vector<double> floor;
        std::vector<double> handedOut;
        std::vector<double> reader;
        std::vector<double> streaming;
        std::vector<double> check;
        std::size_t seen = 0;
        int exitCode = 0;
        const auto tokenize = [&] { seen += bench::PlainTokenizer::count(shape.text).tokens; };
        const auto handOut = [&] {
            bench::PlainTokenizer::Stream tokens(shape.text);
            bench::PlainTokenizer::Token token;
            while (tokens.next(token))
                seen += token.text.size();
        };
        const auto read = [&] { seen += gsc::Parser::parse(shape.text).script.functions.size(); };
        const auto stream = [&] {
            Discard sink;
            gsc::Parser::parse(shape.text, sink);
            seen += sink.seen;
        };
        const auto runCheck = [&] {
            std::ostringstream out;
            std::ostringstream err;
            exitCode = app::CheckCommand::run({file.string()}, out, err);
        };
        // Each round runs all five, so that they share whatever else the machine is doing.
        for (int round = 0; round < rounds; ++round) {
            floor.push_back(measure(tokenize));
            handedOut.push_back(measure(handOut));
            reader.push_back(measure(read));
            streaming.push_back(measure(stream));
            check.push_back(measure(runCheck));
        }
        const double size = static_cast<double>(shape.text.size());
        const double readerPeak = measure(read, true) / size;
        const double streamingPeak = measure(stream, true) / size;
        const double checkPeak = measure(runCheck, true) / size;
        if (exitCode != shape.exitCode || seen == 0) {
            std::printf("%-22s --check gives %d, not %d\n", shape.name.c_str(), exitCode, shape.exitCode);
            status = 1;
        }
        const double floorTime = median(floor);
        const double tokensTime = median(handedOut);
        std::printf("%-22s %7.0f %7.0f | %7.0f %6.2fx %6.1fx | %9.0f %6.2fx %6.2fx %6.1fx | %8.2f %6.1fx\n",
                    shape.name.c_str(), megabytesPerSecond(shape.text.size(), floorTime),
                    megabytesPerSecond(shape.text.size(), tokensTime),
                    megabytesPerSecond(shape.text.size(), median(reader)), median(reader) / floorTime, readerPeak,
                    megabytesPerSecond(shape.text.size(), median(streaming)), median(streaming) / floorTime,
                    median(streaming) / tokensTime, streamingPeak, median(check), checkPeak);
        std::fflush(stdout);
    }
    std::filesystem::remove(file);
    if (namesBeside(rounds) != 0)
        status = 1;
    return status;
}
