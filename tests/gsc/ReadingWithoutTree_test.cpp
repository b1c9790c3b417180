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

// Every field of an expression, and of those it holds.
std::string describe(const gsc::Expression* e)
{
    if (!e)
        return "-";
    std::string d = "(" + std::to_string(static_cast<int>(e->kind)) + " " + std::to_string(static_cast<int>(e->op))
                    + (e->thread ? " thread " : " ") + std::to_string(e->begin.offset) + "-" + std::to_string(e->end)
                    + " " + std::string(e->text) + "|" + std::string(e->value) + "|" + std::string(e->path);
    for (const gsc::Expression* inner : {e->object, e->index, e->pointer, e->left, e->right})
        d += " " + describe(inner);
    d += " [";
    for (const gsc::Expression* argument : e->arguments)
        d += describe(argument);
    return d + "])";
}

// Every field of a statement but its blocks, which a reading without its tree hands on apart.
std::string describe(const Statement& s)
{
    return std::to_string(static_cast<int>(s.kind)) + " " + std::to_string(static_cast<int>(s.op)) + " "
           + std::to_string(s.begin.offset) + "-" + std::to_string(s.end) + " " + std::string(s.text) + " "
           + describe(s.target) + " " + describe(s.expression) + " " + (s.init ? describe(*s.init) : "-") + " "
           + (s.step ? describe(*s.step) : "-");
}

// Each statement handed on is made in the nodes of the one before: none keeps anything of what they held.
TEST(GscReadingWithoutTree, ANodeMadeAgainHoldsNothingOfItsLastUse)
{
    const std::string source = inMain(
        "\tf(-a + b.c[d], thread g(, %anim), [[p]](1), (1, 2, 3), e ? \"s\\\"\" : &\"L\", maps\\mp\\_fx::h);\n"
        "\twait -1;\n\tx = 2;\n\ty += 3;\n\tz++;\n\tfor (i = 0; i < 3; i++) ;\n\treturn;");
    const ParseResult tree = Parser::parse(source);
    ASSERT_TRUE(tree.errors.empty());
    ASSERT_EQ(tree.script.functions.size(), 1u);
    std::vector<std::string> expected;
    for (const Statement* s : tree.script.functions[0].body->statements)
        expected.push_back(describe(*s));

    struct Describer : gsc::ScriptSink {
        void statement(const Statement& s) override { seen.push_back(describe(s)); }
        void function(const Function&) override {}
        std::vector<std::string> seen;
    } streamed;
    Parser::parse(source, streamed);
    EXPECT_EQ(streamed.seen, expected);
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
