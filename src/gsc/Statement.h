// One statement of a function: a call, an assignment, a control statement or a block of others.
#pragma once

#include "gsc/Expression.h"
#include "gsc/NodeList.h"
#include "gsc/Position.h"

#include <cstddef>
#include <string_view>

namespace gsc {

enum class StatementKind : unsigned char {
    Call,       // expression: the call
    Assignment, // target, op and text (the operator: `=`, `+=` and the others), expression (the value)
    Increment,  // target++ or ++target; op and text: `++`
    Decrement,  // target-- or --target; op and text: `--`
    If,         // if (expression) body else otherwise; otherwise optional
    While,      // while (expression) body
    DoWhile,    // do body while (expression);
    For,        // for (init; expression; step) body; each of the three optional
    Switch,     // switch (expression) body; body is a block of cases and statements
    Case,       // case expression:
    Default,    // default:
    Break,
    Continue,
    Return, // expression optional
    Wait,   // wait expression;
    WaitTillFrameEnd,
    Breakpoint,
    Block,          // { statements }
    DeveloperBlock, // /# statements #/
    Empty,          // ;
};

struct Statement {
    StatementKind kind = StatementKind::Empty;
    // An assignment's or count's operator; None for any other statement.
    Symbol op = Symbol::None;
    Position begin;
    // The offset just past the statement's last byte, its `;` or `}` included.
    std::size_t end = 0;
    std::string_view text;
    const Expression* target = nullptr;
    const Expression* expression = nullptr;
    const Statement* init = nullptr;
    const Statement* step = nullptr;
    const Statement* body = nullptr;
    const Statement* otherwise = nullptr;
    NodeList<Statement> statements;
};

} // namespace gsc
