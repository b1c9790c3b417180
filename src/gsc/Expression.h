// One expression of a script: a value, a name, a call or an operator with its operands.
#pragma once

#include "gsc/NodeList.h"
#include "gsc/Position.h"
#include "gsc/Token.h"

#include <cstddef>
#include <string_view>

namespace gsc {

enum class ExpressionKind : unsigned char {
    Integer,           // text: `16`
    Float,             // text: `0.6`, `.5`, `5.`
    String,            // text: `"fx\"x"` as written; value: `fx"x`
    LocalizedString,   // text: `&"MP_TOUJANE"` as written; value: `MP_TOUJANE`
    Undefined,         // `undefined`
    True,              // `true`
    False,             // `false`
    Vector,            // `(16, 24, 0)`; arguments: the three numbers
    EmptyArray,        // `[]`
    Identifier,        // text: the name as written, `level`, `self` and `game` included
    Member,            // `object.text`, `.size` included
    Index,             // `object[index]`
    Call,              // `object thread path::text(arguments)`, each part but text and arguments optional;
                       // a call through `[[pointer]](arguments)` has no text
    FunctionReference, // `path::text` or `::text`
    Unary,             // op and text: `!`, `-` or `~`; right: the operand
    Binary,            // op and text: the operator; left and right: the operands
    Conditional,       // `object ? left : right`
    Cast,              // `(int) right` or `(float) right`; text: `int` or `float` as written
    AnimationRef,      // `%stand_alert2aim`; text: the name, without the `%`
    Animtree,          // `#animtree`
    Omitted,           // an argument left out, as the first of `f(, x)`
};

// The texts are views into the script's source; `value` is one too, or a view into the script's own
// store when escapes changed it.
struct Expression {
    ExpressionKind kind = ExpressionKind::Identifier;
    // Beside the kind, in the room before the position's alignment.
    bool thread = false;
    // A unary or binary operator's own symbol, which its users compare; None for any other node.
    Symbol op = Symbol::None;
    Position begin;
    // The offset just past the expression's last byte.
    std::size_t end = 0;
    std::string_view text;
    std::string_view value;
    // A call's or reference's script path as written (`maps\mp\_fx`); empty for one in the same script.
    std::string_view path;
    const Expression* object = nullptr;
    const Expression* index = nullptr;
    const Expression* pointer = nullptr;
    const Expression* left = nullptr;
    const Expression* right = nullptr;
    NodeList<Expression> arguments;

    // An integer or float, or one of them with a minus before it.
    bool isNumber() const;
    // A call of the function named `name`, any letter case, from any script.
    bool isCallOf(std::string_view name) const;
    // `name` itself, any letter case.
    bool isIdentifier(std::string_view name) const;
    // `level._effect`, any letter case: the array of the level's effects.
    bool isLevelEffects() const;
};

} // namespace gsc
