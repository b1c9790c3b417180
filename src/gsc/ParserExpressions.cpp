// The expressions of a statement: the part of Parser that reads them.
#include "gsc/MessageText.h"
#include "gsc/Parser.h"
#include "gsc/SameName.h"

namespace gsc {

namespace {

constexpr const char* kVectorComma = "expected \",\" between the numbers of a vector, found ";

// How tightly a binary operator binds: a higher number binds tighter; 0 for a token that is none.
int precedenceOf(const Token& token)
{
    switch (token.symbol) {
    case Symbol::OrOr:
        return 1;
    case Symbol::AndAnd:
        return 2;
    case Symbol::Pipe:
        return 3;
    case Symbol::Caret:
        return 4;
    case Symbol::Ampersand:
        return 5;
    case Symbol::Equal:
    case Symbol::NotEqual:
        return 6;
    case Symbol::Less:
    case Symbol::Greater:
    case Symbol::LessEqual:
    case Symbol::GreaterEqual:
        return 7;
    case Symbol::ShiftLeft:
    case Symbol::ShiftRight:
        return 8;
    case Symbol::Plus:
    case Symbol::Minus:
        return 9;
    case Symbol::Star:
    case Symbol::Slash:
    case Symbol::Percent:
        return 10;
    default:
        return 0;
    }
}

std::string unescaped(std::string_view inner)
{
    std::string value;
    value.reserve(inner.size());
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] != '\\' || i + 1 == inner.size()) {
            value += inner[i];
            continue;
        }
        switch (inner[++i]) {
        case 'n':
            value += '\n';
            break;
        case 't':
            value += '\t';
            break;
        case 'r':
            value += '\r';
            break;
        case '"':
            value += '"';
            break;
        case '\\':
            value += '\\';
            break;
        default:
            value.append(1, '\\').append(1, inner[i]);
            break;
        }
    }
    return value;
}

// A value that no function can be called on: a call written right after it is the next argument or
// statement with its "," or ";" left out, as in `x = 1` and then `thread f();` on the next line.
bool isConstant(const Expression& e)
{
    switch (e.kind) {
    case ExpressionKind::Integer:
    case ExpressionKind::Float:
    case ExpressionKind::String:
    case ExpressionKind::LocalizedString:
    case ExpressionKind::Undefined:
    case ExpressionKind::True:
    case ExpressionKind::False:
    case ExpressionKind::Vector:
    case ExpressionKind::EmptyArray:
    case ExpressionKind::FunctionReference:
    case ExpressionKind::AnimationRef:
    case ExpressionKind::Animtree:
        return true;
    default:
        return false;
    }
}

// What may follow a value, in one place for the full reading and its fast paths.

// Whether `token` goes on the value before it: a field ".", an element "[", or a call made on the
// value, which begins with "thread", a script path, "::", "[[" or a name.
bool extendsValue(const Token& token)
{
    return token.is(Symbol::Dot) || token.is(Symbol::LeftBracket) || token.is(Symbol::DoubleColon)
           || token.is(Symbol::Thread) || token.kind == TokenKind::Path || token.isName();
}

// Whether `token` makes a call of the name before it: `f(` and `maps::f`.
bool callsName(const Token& token)
{
    return token.is(Symbol::LeftParen) || token.is(Symbol::DoubleColon);
}

// `[[` with nothing between: `a[ [[f]]() ]` indexes with what the pointer call returns.
bool beginsPointerAt(const Token& token, const Token& after)
{
    return token.is(Symbol::LeftBracket) && after.is(Symbol::LeftBracket)
           && after.position.offset == token.position.offset + 1;
}

// An animation: the name right after the `%`, with nothing between.
bool beginsAnimationAt(const Token& token, const Token& after)
{
    return token.is(Symbol::Percent) && after.kind == TokenKind::Identifier
           && after.position.offset == token.position.offset + 1;
}

// Whether a call begins at `token`: "thread", a script path, "::", "[[", or a name followed by "(" or "::".
bool beginsCallAt(const Token& token, const Token& after)
{
    return token.is(Symbol::Thread) || token.kind == TokenKind::Path || token.is(Symbol::DoubleColon)
           || beginsPointerAt(token, after) || (token.isName() && callsName(after));
}

// Whether a value begins at `token`.
bool beginsExpressionAt(const Token& token, const Token& after)
{
    switch (token.kind) {
    case TokenKind::Identifier:
        return token.isName() || token.is(Symbol::Thread) || token.is(Symbol::Undefined) || token.is(Symbol::True)
               || token.is(Symbol::False);
    case TokenKind::Path:
    case TokenKind::Integer:
    case TokenKind::Float:
    case TokenKind::String:
    case TokenKind::LocalizedString:
    case TokenKind::Animtree:
        return true;
    case TokenKind::Punctuation:
        return token.is(Symbol::LeftParen) || token.is(Symbol::LeftBracket) || token.is(Symbol::DoubleColon)
               || token.is(Symbol::Not) || token.is(Symbol::Minus) || token.is(Symbol::Tilde)
               || beginsAnimationAt(token, after);
    default:
        return false;
    }
}

// Whether the punctuation `token` ends the expression before it, whatever that is: it goes on no
// value, calls no name and is no operator, as `,`, `)`, `;`, `]`, `:` and `=`.
bool endsExpression(const Token& token)
{
    return token.kind == TokenKind::Punctuation && !extendsValue(token) && !callsName(token) && precedenceOf(token) == 0
           && !token.is(Symbol::Question);
}

std::string callName(const Expression& call)
{
    return call.pointer ? "the function pointer" : quoted(call.text);
}

} // namespace

// expression := binary [ "?" expression ":" expression ]
const Expression* Parser::parseExpression()
{
    // Most arguments and values are one number, string or name: read at once, without the levels of
    // operators. At the deepest level the full reading goes on, to say it is too deep.
    if (depth_ < Nesting::kMaxDepth && endsExpression(nextToken()))
        if (const Expression* lone = parseValueOrWord())
            return lone;
    Nesting nesting(*this);
    const Expression* condition = parseBinary(1);
    if (!at(Symbol::Question))
        return condition;
    Expression& e = newExpression(ExpressionKind::Conditional, condition->begin);
    advance();
    e.object = condition;
    e.left = parseExpression();
    expect(Symbol::Colon, "between the two values of \"?\"");
    e.right = parseExpression();
    return finish(e);
}

// binary := unary { operator unary }, the operators from `||` (loosest) to `*`, `/` and `%` (tightest).
// Each level reads its chain in a loop, so a chain of any length takes one call per level, not per link.
// `a %b` is no remainder but a value and an animation, a "," left out between them, as in
// `setanim("idle" %stand_idle, 1)`; `a % b`, `a%b` and `a%2` are remainders.
const Expression* Parser::parseBinary(int lowest)
{
    const Expression* left = parseUnary();
    for (int precedence = precedenceOf(*token_); precedence >= lowest && !beginsAnimationAfterBlank();
         precedence = precedenceOf(*token_)) {
        Expression& e = newExpression(ExpressionKind::Binary, left->begin);
        e.op = token_->symbol;
        e.text = token_->text;
        advance();
        e.left = left;
        e.right = parseBinary(precedence + 1);
        left = finish(e);
    }
    return left;
}

// unary := ( "!" | "-" | "~" ) unary | postfix
const Expression* Parser::parseUnary()
{
    if (at(Symbol::Not) || at(Symbol::Minus) || at(Symbol::Tilde)) {
        Nesting nesting(*this);
        Expression& e = newExpression(ExpressionKind::Unary, token_->position);
        e.op = token_->symbol;
        e.text = token_->text;
        advance();
        e.right = parseUnary();
        return finish(e);
    }
    if (const Expression* lone = parseLone())
        return lone;
    return parsePostfix(parsePrimary());
}

// A value or a name that nothing after it extends (a field, an element, a call made on it or of it).
// Null when the token after may, which the full reading takes.
const Expression* Parser::parseLone()
{
    const Token& after = nextToken();
    if (extendsValue(after) || callsName(after))
        return nullptr;
    return parseValueOrWord();
}

// A number, string or name read at once, once the token after it is known to extend nothing; null for
// a token of another kind.
const Expression* Parser::parseValueOrWord()
{
    switch (token_->kind) {
    case TokenKind::Integer:
    case TokenKind::Float:
    case TokenKind::String:
    case TokenKind::LocalizedString:
        return parseValue();
    case TokenKind::Identifier:
        return token_->isName() || at(Symbol::Undefined) || at(Symbol::True) || at(Symbol::False) ? parseWord()
                                                                                                  : nullptr;
    default:
        return nullptr;
    }
}

// A number, a string or a localized string.
const Expression* Parser::parseValue()
{
    const Position begin = token_->position;
    if (token_->kind == TokenKind::Integer || token_->kind == TokenKind::Float) {
        Expression& e = newExpression(
            token_->kind == TokenKind::Integer ? ExpressionKind::Integer : ExpressionKind::Float, begin);
        e.text = token_->text;
        advance();
        return finish(e);
    }
    const bool localized = token_->kind == TokenKind::LocalizedString;
    Expression& e = newExpression(localized ? ExpressionKind::LocalizedString : ExpressionKind::String, begin);
    e.text = token_->text;
    const std::string_view inner = e.text.substr(localized ? 2 : 1, e.text.size() - (localized ? 3 : 2));
    e.value = token_->escaped ? result_.script.keep(unescaped(inner)) : inner;
    advance();
    return finish(e);
}

// A name, or `undefined`, `true` or `false`.
const Expression* Parser::parseWord()
{
    const ExpressionKind kind = at(Symbol::Undefined) ? ExpressionKind::Undefined
                                : at(Symbol::True)    ? ExpressionKind::True
                                : at(Symbol::False)   ? ExpressionKind::False
                                                      : ExpressionKind::Identifier;
    Expression& e = newExpression(kind, token_->position);
    e.text = token_->text;
    advance();
    return finish(e);
}

// postfix := primary { "." name | "[" expression "]" | call }
// What may follow a value, in one place: a field, an element, or a call made on the value (a method
// call: `self endon("death")`, `getent("door", "targetname") delete()`), read in a loop. A call is made
// on an entity, never on a number, a string or another constant.
const Expression* Parser::parsePostfix(const Expression* e)
{
    while (extendsValue(*token_)) {
        if (at(Symbol::Dot)) {
            advance();
            if (token_->kind != TokenKind::Identifier)
                failHere("expected the name of a field after \".\", found " + quoted(*token_));
            Expression& member = newExpression(ExpressionKind::Member, e->begin);
            member.object = e;
            member.text = token_->text;
            advance();
            e = finish(member);
        } else if (at(Symbol::LeftBracket) && !beginsPointer()) {
            advance();
            Expression& index = newExpression(ExpressionKind::Index, e->begin);
            index.object = e;
            index.index = parseExpression();
            expect(Symbol::RightBracket, "after the index");
            e = finish(index);
        } else if (beginsCall() && !isConstant(*e)) {
            // `maps\mp\_load::main()` at the end of a line and `ambientPlay("x");` on the next is one
            // statement to the game, but almost always a `;` left out.
            if (previousToken().position.line < token_->position.line)
                lineBreakBeforeCall_ = endOf(previousToken());
            if (e->kind == ExpressionKind::Call && previousToken().position.line < token_->position.line)
                warn(endOf(previousToken()),
                     "a \";\" is probably missing after this call: without it, the call on the next line is made "
                     "on what this one returns",
                     *token_, ";");
            e = parseCall(e, e->begin);
        } else {
            break;
        }
    }
    return e;
}

// primary := number | string | localized-string | "undefined" | "true" | "false" | name | call
//          | reference | bracketed | "[" "]" | "%" name | "#animtree"
const Expression* Parser::parsePrimary()
{
    const Position begin = token_->position;
    switch (token_->kind) {
    case TokenKind::Integer:
    case TokenKind::Float:
    case TokenKind::String:
    case TokenKind::LocalizedString:
        return parseValue();
    case TokenKind::Animtree: {
        Expression& e = newExpression(ExpressionKind::Animtree, begin);
        e.text = token_->text;
        advance();
        return finish(e);
    }
    default:
        break;
    }
    if (beginsCall())
        return parseCall(nullptr, begin);
    switch (token_->symbol) {
    case Symbol::Undefined:
    case Symbol::True:
    case Symbol::False:
        return parseWord();
    case Symbol::LeftParen:
        return parseBracketed();
    case Symbol::LeftBracket:
        if (nextToken().is(Symbol::RightBracket)) {
            Expression& e = newExpression(ExpressionKind::EmptyArray, begin);
            advance();
            advance();
            return finish(e);
        }
        break;
    case Symbol::Percent:
        if (beginsAnimation()) {
            advance();
            Expression& e = newExpression(ExpressionKind::AnimationRef, begin);
            e.text = token_->text;
            advance();
            return finish(e);
        }
        break;
    default:
        break;
    }
    if (token_->isKeyword())
        failHere("expected a value here, found the word " + quoted(*token_));
    if (token_->isName())
        return parseWord();
    if (token_->kind == TokenKind::End)
        failHere("the file ends where a value is needed");
    failHere("expected a value here, found " + quoted(*token_));
}

// bracketed := "(" expression ")" | vector | cast
// vector := "(" expression "," expression "," expression ")"
const Expression* Parser::parseBracketed()
{
    const Position begin = token_->position;
    const int line = begin.line;
    advance();
    if (token_->kind == TokenKind::Identifier && (sameName(token_->text, "int") || sameName(token_->text, "float"))
        && nextToken().is(Symbol::RightParen))
        return parseCast(begin);
    const Expression* first = parseExpression();
    if (at(Symbol::RightParen)) {
        advance();
        return first;
    }
    if (!at(Symbol::Comma)) {
        if (beginsExpression())
            failMissing(",", kVectorComma + quotedValue());
        failUnclosed({")", "(", line}, "");
    }
    Expression& v = newExpression(ExpressionKind::Vector, begin);
    const Pending numbers(pendingArguments_);
    pendingArguments_.push_back(first);
    advance();
    pendingArguments_.push_back(parseExpression());
    if (at(Symbol::RightParen))
        failMissing(",", "a vector has three numbers, but this one ends after two");
    if (!at(Symbol::Comma))
        failMissing(",", beginsExpression() ? kVectorComma + quotedValue()
                                            : "missing \",\" after the second number of the vector");
    advance();
    pendingArguments_.push_back(parseExpression());
    if (at(Symbol::Comma))
        failMissing(")", "a vector has three numbers, but this one has more");
    expect(Symbol::RightParen, "after the third number of the vector");
    v.arguments = result_.script.keep(pendingArguments_, numbers.from);
    return finish(v);
}

// cast := "(" ( "int" | "float" ) ")" unary
// Without a value after it, `(int)` is a variable named int in brackets.
const Expression* Parser::parseCast(Position begin)
{
    const Token type = *token_;
    advance();
    advance();
    if (!beginsExpression()) {
        Expression& name = newExpression(ExpressionKind::Identifier, type.position);
        name.text = type.text;
        name.end = type.position.offset + type.text.size();
        return &name;
    }
    Nesting nesting(*this);
    Expression& e = newExpression(ExpressionKind::Cast, begin);
    e.text = type.text;
    result_.casts.push_back({Severity::Warning,
                             begin,
                             "CoD and UO read the cast \"(" + shown(type.text)
                                 + ")\", but CoD2's compiler refuses casts: leave it out of a script for CoD2",
                             {},
                             shown(type.text),
                             Code::Cast,
                             coveredAt(begin, type)});
    e.right = parseUnary();
    return finish(e);
}

bool Parser::beginsCall() const
{
    return beginsCallAt(*token_, nextToken());
}

// call := [ "thread" ] callee arguments
// callee := [ path ] "::" name | name | "[[" expression "]]"
// reference := [ path ] "::" name, alone: the function itself, not called
// `object` is the value a method call is made on; null for a call on its own.
Expression* Parser::parseCall(const Expression* object, Position begin)
{
    Expression& e = newExpression(ExpressionKind::Call, begin);
    e.object = object;
    if (at(Symbol::Thread)) {
        e.thread = true;
        advance();
    }
    if (beginsPointer()) {
        advance();
        advance();
        e.pointer = parseExpression();
        if (!at(Symbol::RightBracket))
            failMissing("]", "missing \"]]\" after the function pointer");
        advance();
        expect(Symbol::RightBracket, "after the function pointer");
        if (!at(Symbol::LeftParen))
            failMissing(Symbol::LeftParen, "after the function pointer");
        parseArguments(e);
        finish(e);
        return &e;
    }
    bool named = false;
    if (token_->kind == TokenKind::Path || (token_->isName() && nextToken().is(Symbol::DoubleColon))) {
        e.path = token_->text;
        advance();
        if (!at(Symbol::DoubleColon))
            failMissing(Symbol::DoubleColon, "between the script path " + quoted(e.path) + " and the function name");
    }
    if (at(Symbol::DoubleColon)) {
        named = true;
        advance();
    }
    if (!token_->isName())
        failHere("expected the name of a function" + std::string(named ? " after \"::\"" : "") + ", found "
                 + quoted(*token_));
    e.text = token_->text;
    advance();
    if (at(Symbol::LeftParen))
        parseArguments(e);
    else if (named && !object && !e.thread)
        e.kind = ExpressionKind::FunctionReference;
    else
        failMissing(Symbol::LeftParen, "after the function name " + quoted(e.text));
    finish(e);
    return &e;
}

// arguments := "(" [ argument { "," argument } ] ")"
// argument := expression, or nothing before a ",": `setanimknobrestart(, %idle)` leaves the first out
void Parser::parseArguments(Expression& call)
{
    advance();
    if (at(Symbol::RightParen)) {
        advance();
        return;
    }
    const Pending arguments(pendingArguments_);
    while (true) {
        if (at(Symbol::Comma)) {
            Expression& omitted = newExpression(ExpressionKind::Omitted, token_->position);
            omitted.end = token_->position.offset;
            pendingArguments_.push_back(&omitted);
        } else {
            pendingArguments_.push_back(parseExpression());
        }
        if (at(Symbol::RightParen)) {
            advance();
            call.arguments = result_.script.keep(pendingArguments_, arguments.from);
            return;
        }
        if (!at(Symbol::Comma)) {
            if (beginsExpression())
                failMissing(",",
                            "expected \",\" between the arguments of " + callName(call) + ", found " + quotedValue());
            failMissing(Symbol::RightParen, "after the arguments of " + callName(call));
        }
        advance();
    }
}

bool Parser::beginsPointer() const
{
    return beginsPointerAt(*token_, nextToken());
}

bool Parser::beginsAnimation() const
{
    return beginsAnimationAt(*token_, nextToken());
}

std::string Parser::quotedValue() const
{
    if (!beginsAnimation())
        return quoted(*token_);
    return quoted(source_.substr(token_->position.offset, nextToken().text.size() + 1));
}

bool Parser::beginsAnimationAfterBlank() const
{
    return beginsAnimation() && previousEnd() < token_->position.offset;
}

bool Parser::beginsExpression() const
{
    return beginsExpressionAt(*token_, nextToken());
}

} // namespace gsc
