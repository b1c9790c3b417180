// A whole script as read: its #include lines, its #using_animtree lines and its functions.
#pragma once

#include "gsc/Expression.h"
#include "gsc/Function.h"
#include "gsc/ListStore.h"
#include "gsc/NodeStore.h"
#include "gsc/Position.h"
#include "gsc/Statement.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gsc {

struct Include {
    Position begin;
    std::size_t end = 0;
    // As written: `maps\mp\_load`.
    std::string_view path;
};

struct UsingAnimtree {
    Position begin;
    std::size_t end = 0;
    // The string's value: `multiplayer`.
    std::string_view name;
};

// Every text in the tree views the source the script was read from, which must outlive the script.
// The nodes live in the script and point at one another, so a script moves but never copies.
class Script {
public:
    Script() = default;
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;
    Script(Script&&) = default;
    Script& operator=(Script&&) = default;

    std::vector<Include> includes;
    std::vector<UsingAnimtree> animtrees;
    std::vector<Function> functions;

    // The first function of that name, any letter case; null when there is none.
    const Function* function(std::string_view name) const;

    // Every statement of every function in the order written, those inside blocks, branches, loops
    // and developer blocks included, each before the statements it holds.
    void forEachStatement(const std::function<void(const Statement&)>& visit) const;
    // Every expression of every statement, each before the expressions it holds.
    void forEachExpression(const std::function<void(const Expression&)>& visit) const;

    // Where the reader keeps the nodes and the strings whose escapes it replaced.
    Expression& newExpression() { return expressions_.make(); }
    Statement& newStatement() { return statements_.make(); }
    // The nodes of `pending` from `from` on, as one list the script keeps; `pending` then ends at `from`.
    NodeList<Expression> keep(std::vector<const Expression*>& pending, std::size_t from)
    {
        return expressionLists_.keep(pending, from);
    }
    NodeList<Statement> keep(std::vector<const Statement*>& pending, std::size_t from)
    {
        return statementLists_.keep(pending, from);
    }
    std::string_view keep(std::string text) { return strings_.emplace_back(std::move(text)); }

    // For a reading that hands each statement on and keeps none: how far the nodes are made, and
    // freeing every node made since, so that the next ones take their place. The strings stay.
    struct Mark {
        NodeStore<Expression>::Mark expressions;
        NodeStore<Statement>::Mark statements;
        ListStore<Expression>::Mark expressionLists;
        ListStore<Statement>::Mark statementLists;
    };
    Mark mark() const
    {
        return {expressions_.mark(), statements_.mark(), expressionLists_.mark(), statementLists_.mark()};
    }
    void release(Mark mark)
    {
        expressions_.release(mark.expressions);
        statements_.release(mark.statements);
        expressionLists_.release(mark.expressionLists);
        statementLists_.release(mark.statementLists);
    }

private:
    NodeStore<Expression> expressions_;
    NodeStore<Statement> statements_;
    ListStore<Expression> expressionLists_;
    ListStore<Statement> statementLists_;
    std::deque<std::string> strings_;
};

} // namespace gsc
