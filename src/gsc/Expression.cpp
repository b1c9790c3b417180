/*
 * Answers questions about the shape of a parsed expression by looking at its kind, its text and
 * its operands.
 */
#include "gsc/Expression.h"

#include "gsc/SameName.h"

namespace gsc {

bool Expression::isNumber() const
{
    // One minus is allowed: `-5` is a number, `- -5` is not, as its operand is itself a unary
    // node.
    if (kind == ExpressionKind::Unary)
        return op == Symbol::Minus && right->isNumber() && right->kind != ExpressionKind::Unary;
    return kind == ExpressionKind::Integer || kind == ExpressionKind::Float;
}

bool Expression::isCallOf(std::string_view name) const
{
    return kind == ExpressionKind::Call && !pointer && sameName(text, name);
}

bool Expression::isIdentifier(std::string_view name) const
{
    return kind == ExpressionKind::Identifier && sameName(text, name);
}

bool Expression::isLevelEffects() const
{
    return kind == ExpressionKind::Member && sameName(text, "_effect") && object->isIdentifier("level");
}

} // namespace gsc
