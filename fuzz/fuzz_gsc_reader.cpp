// Fuzz target for the script reader: any bytes as a script, against where its nodes and errors may stand.
#include "gsc/KnownScripts.h"
#include "gsc/ModCheck.h"
#include "gsc/Parser.h"
#include "gsc/ScriptSink.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Invariant.h"
#include "LineBreaks.h"

using fuzz::check;

namespace {

// The offsets where lines begin, so that a position's line and column can be worked out from its offset.
std::vector<std::size_t> lineStarts(std::string_view text)
{
    // Only LF starts a line; a CR counts as a byte of the line it ends. "a\nb" gives {0, 2}. A
    // text ending in LF gets a last start equal to its size, so a position just past the end has a
    // line of its own.
    std::vector<std::size_t> starts = {0};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            starts.push_back(i + 1);
    return starts;
}

void checkPosition(const gsc::Position& p, const std::vector<std::size_t>& starts, std::size_t size)
{
    check(p.offset <= size, "a position lies within the script, or just past its end");
    const auto after = std::upper_bound(starts.begin(), starts.end(), p.offset);
    const auto line = static_cast<int>(after - starts.begin());
    check(p.line == line, "a position's line is one more than the line breaks before its offset");
    check(p.column == static_cast<int>(p.offset - starts[static_cast<std::size_t>(line - 1)]) + 1,
          "a position's column counts the bytes from its line's start");
}

// The end is a bare offset with no line or column to compare. It may equal the beginning, so an
// empty node passes.
void checkRange(const gsc::Position& begin, std::size_t end, const std::vector<std::size_t>& starts, std::size_t size)
{
    checkPosition(begin, starts, size);
    check(begin.offset <= end && end <= size, "a node ends after it begins and within the script");
}

// Counts what a reading that keeps no tree hands on, and checks where each piece stands.
class Counter : public gsc::ScriptSink {
public:
    Counter(const std::vector<std::size_t>& starts, std::size_t size) : starts_(starts), size_(size) {}

    void statement(const gsc::Statement& s) override
    {
        checkRange(s.begin, s.end, starts_, size_);
        ++statements;
    }
    void function(const gsc::Function& f) override
    {
        checkRange(f.begin, f.end, starts_, size_);
        ++functions;
    }

    std::size_t statements = 0;
    std::size_t functions = 0;

private:
    // Held by reference, so the line starts must outlive the counter.
    const std::vector<std::size_t>& starts_;
    std::size_t size_;
};

} // namespace

// Parses the script into a tree and checks every position in it, then reads the same bytes in
// other ways (handed to a sink, through the names check, with CR LF breaks) and compares each
// result with that first one. The tree's errors are the yardstick throughout, so their own checks
// come first.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::size_t> starts = lineStarts(input);
    const gsc::ParseResult result = gsc::Parser::parse(input);

    for (const gsc::Diagnostic& d : result.errors) {
        checkPosition(d.position, starts, size);
        check(d.severity == gsc::Severity::Error, "the reader gives errors only");
        check(!d.message.empty(), "every error says what is wrong");
    }
    for (const gsc::Diagnostic& d : result.warnings) {
        checkPosition(d.position, starts, size);
        check(d.severity == gsc::Severity::Warning, "the reader's own notes are warnings");
        check(!d.message.empty(), "every warning says what is wrong");
    }
    // Strictly rising lines rule out a second error on the same line. Warnings are held to no such
    // order.
    for (std::size_t i = 1; i < result.errors.size(); ++i)
        check(result.errors[i - 1].position.line < result.errors[i].position.line,
              "errors come in the order of the text, one a line at most");

    const gsc::Script& script = result.script;
    for (const gsc::Include& include : script.includes)
        checkRange(include.begin, include.end, starts, size);
    for (const gsc::UsingAnimtree& tree : script.animtrees)
        checkRange(tree.begin, tree.end, starts, size);
    for (const gsc::Function& f : script.functions) {
        checkRange(f.begin, f.end, starts, size);
        // Compares addresses, not text: the head must be a view into the input itself, so a copy
        // with equal characters would fail.
        check(f.head.data() == input.data() + f.begin.offset, "a function's head starts at its name");
        for (const gsc::Parameter& p : f.parameters)
            checkPosition(p.begin, starts, size);
    }
    script.forEachStatement([&](const gsc::Statement& s) { checkRange(s.begin, s.end, starts, size); });
    script.forEachExpression([&](const gsc::Expression& e) { checkRange(e.begin, e.end, starts, size); });

    // Reading without the tree, as --check does, gives the same errors and every function the tree keeps.
    Counter counter(starts, size);
    const gsc::ParseResult streamed = gsc::Parser::parse(input, counter);
    // The counts are compared before the loop, which uses one index for both lists.
    check(streamed.errors.size() == result.errors.size(), "a reading without the tree gives as many errors");
    for (std::size_t i = 0; i < streamed.errors.size(); ++i)
        check(streamed.errors[i].position == result.errors[i].position
                  && streamed.errors[i].message == result.errors[i].message,
              "a reading without the tree gives each error where and as the tree's reading does");
    check(counter.functions == script.functions.size() && streamed.script.functions.empty(),
          "a reading without the tree hands on each function the tree keeps, and keeps none");

    // The names check finds the same problems whether it is given the tree, as Check Work is, or reads
    // without it, as --check does; each stands within the script.
    if (result.errors.empty()) {
        // One for the whole run: the stock scripts' outlines are made once.
        static gsc::KnownScripts known;
        const std::vector<gsc::Diagnostic> fromTree = gsc::ModCheck::of(script, input, {}, known);
        gsc::ModCheck::Reading reading;
        // The parse fills the reading, so it has to run before the names check is given it. The
        // script this parse returns goes along with the reading, in place of the tree.
        const gsc::ParseResult read = gsc::Parser::parse(input, reading);
        const std::vector<gsc::Diagnostic> fromReading = gsc::ModCheck::of(reading, read.script, input, {}, known);
        check(fromTree.size() == fromReading.size(), "the names check finds as many problems either way");
        for (std::size_t i = 0; i < fromTree.size() && i < fromReading.size(); ++i) {
            checkPosition(fromTree[i].position, starts, size);
            check(fromTree[i].position == fromReading[i].position && fromTree[i].message == fromReading[i].message
                      && fromTree[i].severity == fromReading[i].severity,
                  "the names check finds each problem where and as it does from the tree");
        }
        // Equal offsets are allowed here, unlike the parser's errors, so two problems may stand at
        // one place.
        for (std::size_t i = 1; i < fromTree.size(); ++i)
            check(fromTree[i - 1].position.offset <= fromTree[i].position.offset,
                  "the names check's problems come in the order of the text");
    }

    // CR LF line breaks put every error on the same line and column as LF alone does.
    if (input.find('\r') == std::string_view::npos) {
        // Inputs that already hold a CR are left out, so the two forms differ only by the CR added
        // before each LF.
        const std::string crlf = examples::withCrLf(input);
        const gsc::ParseResult again = gsc::Parser::parse(crlf);
        check(again.errors.size() == result.errors.size(), "CR LF line breaks give as many errors as LF");
        check(again.warnings.size() == result.warnings.size(), "CR LF line breaks give as many warnings as LF");
        for (std::size_t i = 0; i < again.errors.size(); ++i) {
            check(again.errors[i].position.line == result.errors[i].position.line
                      && again.errors[i].position.column == result.errors[i].position.column,
                  "CR LF line breaks give each error the line and column it has with LF");
            check(again.errors[i].expected == result.errors[i].expected,
                  "CR LF line breaks give each error the token it wants with LF");
        }
    }
    return 0;
}
