#include "MapScriptExample.h"
#include "gsc/Parser.h"
#include "gsc/ScriptSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using gsc::Diagnostic;
using gsc::Function;
using gsc::Parser;
using gsc::ParseResult;
using gsc::Statement;
using gsc::StatementKind;

// A statement as the two readings can both tell it: its kind and where it begins and ends.
using Seen = std::tuple<StatementKind, std::size_t, std::size_t>;

void walk(const Statement* s, std::vector<Seen>& seen)
{
    if (!s)
        return;
    seen.emplace_back(s->kind, s->begin.offset, s->end);
    for (const Statement* inner : {s->init, s->step, s->body, s->otherwise})
        walk(inner, seen);
    for (const Statement* inner : s->statements)
        walk(inner, seen);
}

// Takes down everything handed on while it is alive, and where each statement stood in memory.
class Collector : public gsc::ScriptSink {
public:
    void statement(const Statement& s) override
    {
        walk(&s, seen);
        addresses.insert(&s);
    }
    void function(const Function& f) override
    {
        walk(f.body, seen);
        functions.emplace_back(f.name, f.head);
    }

    std::vector<Seen> seen;
    std::set<const Statement*> addresses;
    std::vector<std::pair<std::string_view, std::string_view>> functions;
};

std::vector<Seen> statementsOfTree(const gsc::Script& script)
{
    std::vector<Seen> seen;
    for (const Function& f : script.functions)
        walk(f.body, seen);
    return seen;
}

std::string inMain(const std::string& body)
{
    return "main()\n{\n" + body + "\n}\n";
}

TEST(GscReadingWithoutTree, HandsOnEveryStatementOnceAndReportsTheSameErrors)
{
    // The file ends before main() closes: the tree keeps no main(), while its statements read so far
    // were handed on.
    const std::string leftOpen = "main()\n{\n\tif (x)\n\t{\n\t\twait 1;\n}\n";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a function left open at the end", leftOpen},
        {"the tool's untouched script", examples::untouchedWindowScript()},
        {"blocks, loops, a switch and a developer block",
         "#include maps\\mp\\_utility;\nmain()\n{\n\tif (a) { b(); { c(); } } else d = 1;\n"
         "\tfor (i = 0; i < 3; i++) { wait 1; }\n\twhile (1) ;\n"
         "\tswitch (x) { case 1: f(); break; default: { g(); } }\n\t/# level.debug = 1; #/\n}\n"
         "other(a, b)\n{\n\treturn a;\n}\n"},
        {"errors read past, in a block and in a switch",
         inMain("\tx = ;\n\tif (1) { y = 2 3; z(); }\n\tswitch (x) { case 1: f(; g(); }\n\tok();")},
        {"a stray character", inMain("\tx = 1 @ 2;\n\ty = 3;")},
    };
    for (const auto& [name, source] : cases) {
        const ParseResult tree = Parser::parse(source);
        Collector collector;
        const ParseResult streamed = Parser::parse(source, collector);

        std::vector<Seen> expected = statementsOfTree(tree.script);
        std::sort(expected.begin(), expected.end());
        std::sort(collector.seen.begin(), collector.seen.end());
        EXPECT_TRUE(std::adjacent_find(collector.seen.begin(), collector.seen.end()) == collector.seen.end()) << name;
        if (source == leftOpen)
            EXPECT_EQ(collector.seen.size(), 3u) << name;
        else
            EXPECT_EQ(collector.seen, expected) << name;
        ASSERT_EQ(collector.functions.size(), tree.script.functions.size()) << name;
        for (std::size_t i = 0; i < collector.functions.size(); ++i) {
            EXPECT_EQ(collector.functions[i].first, tree.script.functions[i].name) << name;
            EXPECT_EQ(collector.functions[i].second, tree.script.functions[i].head) << name;
        }
        EXPECT_TRUE(streamed.script.functions.empty()) << name;
        EXPECT_EQ(streamed.script.includes.size(), tree.script.includes.size()) << name;

        ASSERT_EQ(streamed.errors.size(), tree.errors.size()) << name;
        for (std::size_t i = 0; i < tree.errors.size(); ++i) {
            EXPECT_EQ(streamed.errors[i].position, tree.errors[i].position) << name;
            EXPECT_EQ(streamed.errors[i].message, tree.errors[i].message) << name;
        }
    }
}

// The nodes of a statement handed on make the next one: a hundred times the statements, no more memory.
TEST(GscReadingWithoutTree, HoldsNoMoreForMoreStatements)
{
    const auto placesUsed = [](int statements) {
        std::string body;
        for (int i = 0; i < statements; ++i)
            body += i % 2 ? "\tx = level.a[i] + f(1, \"b\");\n" : "\tif (x) { y = (1, 2, 3); }\n";
        Collector collector;
        const ParseResult result = Parser::parse(inMain(body), collector);
        EXPECT_TRUE(result.errors.empty());
        // Each "if" holds a block and a statement in it; the body of main() comes last.
        EXPECT_EQ(collector.seen.size(), static_cast<std::size_t>(2 * statements + 1));
        return collector.addresses.size();
    };
    const std::size_t few = placesUsed(100);
    EXPECT_EQ(placesUsed(10000), few);
    EXPECT_LE(few, 4u);
}

} // namespace
