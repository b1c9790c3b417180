// The statements of a function body: the part of Parser that reads them.
#include "gsc/MessageText.h"
#include "gsc/Parser.h"

#include <vector>

namespace gsc {

namespace {

bool isAssignment(const Token& token)
{
    switch (token.symbol) {
    case Symbol::Assign:
    case Symbol::PlusAssign:
    case Symbol::MinusAssign:
    case Symbol::StarAssign:
    case Symbol::SlashAssign:
    case Symbol::PercentAssign:
    case Symbol::AmpersandAssign:
    case Symbol::PipeAssign:
    case Symbol::CaretAssign:
    case Symbol::ShiftLeftAssign:
    case Symbol::ShiftRightAssign:
        return true;
    default:
        return false;
    }
}

bool isAssignable(const Expression& e)
{
    return e.kind == ExpressionKind::Identifier || e.kind == ExpressionKind::Member || e.kind == ExpressionKind::Index;
}

} // namespace

// statement := block | developer-block | ";" | if | while | do-while | for | switch
//            | "break" ";" | "continue" ";" | "breakpoint" ";" | "waittillframeend" ";"
//            | "return" [ expression ] ";" | "wait" expression ";" | simple ";"
Statement* Parser::parseStatement()
{
    Nesting nesting(*this);
    const Position begin = token_->position;
    if (token_->kind == TokenKind::DeveloperOpen)
        return parseDeveloperBlock();
    switch (token_->symbol) {
    case Symbol::LeftBrace:
        return parseBlock();
    case Symbol::Semicolon:
        advance();
        return finish(newStatement(StatementKind::Empty, begin));
    case Symbol::If:
        return parseIf();
    case Symbol::While:
        return parseWhile();
    case Symbol::Do:
        return parseDoWhile();
    case Symbol::For:
        return parseFor();
    case Symbol::Switch:
        return parseSwitch();
    case Symbol::Case:
    case Symbol::Default:
        failHere("this " + quoted(*token_) + " is outside a switch");
    case Symbol::Else:
        failHere("this \"else\" has no \"if\" before it");
    case Symbol::Break:
        return parseKeywordStatement(StatementKind::Break, false);
    case Symbol::Continue:
        return parseKeywordStatement(StatementKind::Continue, false);
    case Symbol::Breakpoint:
        return parseKeywordStatement(StatementKind::Breakpoint, false);
    case Symbol::WaitTillFrameEnd:
        return parseKeywordStatement(StatementKind::WaitTillFrameEnd, false);
    case Symbol::Return:
        return parseKeywordStatement(StatementKind::Return, true);
    case Symbol::Wait:
        return parseKeywordStatement(StatementKind::Wait, true);
    default:
        return parseSimpleStatement();
    }
}

// keyword-statement := keyword [ expression ] ";"  (the value: after `return`, optional; after `wait`, needed)
Statement* Parser::parseKeywordStatement(StatementKind kind, bool takesValue)
{
    const Symbol keyword = token_->symbol;
    Statement& s = newStatement(kind, token_->position);
    advance();
    if (kind == StatementKind::Wait && at(Symbol::Semicolon))
        failHere("expected the time to wait after \"wait\", found \";\"");
    // After `return`, a token no value begins with is the next statement, its ";" left out; so is a
    // value on a later line that is then assigned to.
    const Token word = previousToken();
    if (takesValue && !at(Symbol::Semicolon) && (kind == StatementKind::Wait || beginsExpression()))
        s.expression = parseExpression();
    const bool nextStatement = isAssignment(*token_) || at(Symbol::PlusPlus) || at(Symbol::MinusMinus);
    if (kind == StatementKind::Return && s.expression && nextStatement && s.expression->begin.line > word.position.line)
        fail(endOf(word), "missing \";\" after the \"return\" statement", ";");
    if (!at(Symbol::Semicolon))
        failMissing(Symbol::Semicolon, "after the " + quoted(spelling(keyword)) + " statement");
    advance();
    return finish(s);
}

// block := "{" { statement } "}"
Statement* Parser::parseBlock()
{
    Statement& block = newStatement(StatementKind::Block, token_->position);
    advance();
    parseStatementsInto(block, false);
    return finish(block);
}

// developer-block := "/#" { statement } "#/"
Statement* Parser::parseDeveloperBlock()
{
    Statement& block = newStatement(StatementKind::DeveloperBlock, token_->position);
    advance();
    parseStatementsInto(block, true);
    return finish(block);
}

// The statements of a block up to its closer; after an error in one, on from the end of that statement.
void Parser::parseStatementsInto(Statement& block, bool developer)
{
    const Opened opened{developer ? "#/" : "}", developer ? "/#" : "{", block.begin.line};
    const Pending pending(pendingStatements_);
    while (true) {
        if (developer ? token_->kind == TokenKind::DeveloperClose : at(Symbol::RightBrace)) {
            advance();
            break;
        }
        if (unclosedFunction_)
            break;
        if (token_->kind == TokenKind::End)
            failUnclosedAtEnd(opened);
        readPlaced([&] {
            if (developer ? at(Symbol::RightBrace) : token_->kind == TokenKind::DeveloperClose)
                failUnclosed(opened, " before " + quoted(*token_));
            // No statement begins with "else": in a block inside the function, the "}" that ends the
            // branch before it was left out.
            if (!developer && at(Symbol::Else) && block.begin.offset != functionBodyOffset_)
                failUnclosed(opened, " before this \"else\"");
            return parseStatement();
        });
    }
    block.statements = result_.script.keep(pendingStatements_, pending.from);
}

// One statement of a block or a switch, read and placed; or, when the game refuses it, skipped to its
// end. A line that begins the next function ends the block instead.
template <typename Read> void Parser::readPlaced(Read read)
{
    stopIfAsked();
    const std::size_t start = token_->position.offset;
    const bool branches = at(Symbol::If);
    const Script::Mark mark = result_.script.mark();
    const PartsOfStatement parts(*this);
    try {
        if (endsFunctionBody()) {
            reportUnclosedFunction();
            return;
        }
        if (skipHiddenStatement())
            return;
        place(read(), mark);
    } catch (const SyntaxError&) {
        skipBrokenStatement(start, mark, branches);
    }
}

namespace {

// A token that may stand in a statement passed over unread: none of a block, a branch, a loop or a
// label, nor one that makes no token.
bool passable(const Token& t)
{
    switch (t.kind) {
    case TokenKind::Identifier:
    case TokenKind::Path:
    case TokenKind::Integer:
    case TokenKind::Float:
    case TokenKind::String:
    case TokenKind::LocalizedString:
    case TokenKind::Punctuation:
        break;
    default:
        return false;
    }
    switch (t.symbol) {
    case Symbol::LeftBrace:
    case Symbol::RightBrace:
    case Symbol::If:
    case Symbol::Else:
    case Symbol::While:
    case Symbol::Do:
    case Symbol::For:
    case Symbol::Switch:
    case Symbol::Case:
    case Symbol::Default:
        return false;
    default:
        return true;
    }
}

} // namespace

// After an error, the rest of its line reports nothing: a statement that begins and ends there, with
// no block, branch, loop or label in it, is passed over unread, to its `;`. Read, it could only fail
// unseen, and each failure unwinds the reading (a line of a million broken calls would take seconds).
bool Parser::skipHiddenStatement()
{
    if (result_.errors.empty() || token_->position.line != lastErrorLine_)
        return false;
    // Looked at on a copy of the lexer first; passed over for real once it is known to end on the line.
    Lexer ahead = lexer_;
    Token t = *token_;
    std::size_t length = 1;
    for (; !t.is(Symbol::Semicolon); ++length) {
        if (t.position.line != lastErrorLine_ || !passable(t))
            return false;
        if (length == 1)
            t = nextToken();
        else
            ahead.next(t);
    }
    if (t.position.line != lastErrorLine_)
        return false;
    while (length-- > 0)
        advance();
    return true;
}

// Among the statements of the block being read; or, for a reading that keeps no tree, on to the sink
// and then freed with everything made since `mark`, which is all it holds.
void Parser::place(Statement* statement, Script::Mark mark)
{
    if (!sink_) {
        pendingStatements_.push_back(statement);
        return;
    }
    sink_->statement(*statement);
    result_.script.release(mark);
}

// Whether the token begins a line that reads as a function's head, `name(a, b)` and then `{`: inside a
// body no statement has that shape, so the function before it was left without its `}`. Looked at on
// a copy of the lexer, so that comments anywhere in the head are passed over as the reading passes them.
bool Parser::beginsFunctionHead() const
{
    if (!token_->isName() || !nextToken().is(Symbol::LeftParen)
        || previousToken().position.line >= token_->position.line)
        return false;
    Lexer ahead = lexer_;
    Token t;
    ahead.next(t);
    // Only names and commas: a call's arguments end the look at their first value of another kind.
    while (t.kind == TokenKind::Identifier || t.is(Symbol::Comma))
        ahead.next(t);
    if (!t.is(Symbol::RightParen))
        return false;
    ahead.next(t);
    return t.is(Symbol::LeftBrace);
}

bool Parser::endsFunctionBody() const
{
    return token_->kind == TokenKind::UsingAnimtree || token_->kind == TokenKind::Include || beginsFunctionHead();
}

void Parser::reportUnclosedFunction()
{
    const std::string before = token_->isName() ? "the next function, " + quoted(*token_) + ", begins"
                                                : "the " + quoted(*token_) + " line";
    record(token_->position,
           "the function " + quoted(functionName_) + " that begins on line " + std::to_string(functionLine_)
               + " is not closed with \"}\" before " + before,
           "}", *token_);
    unclosedFunction_ = true;
}

// After an error: on past the `;` that ends the statement, or up to the `}` that ends its block, a
// branch's block with its `else` counted in; so is the `else` after a branch's `;` when the statement
// is an `if`, so that the rest of a broken `else if` chain goes with it. A line that begins the next
// function stops it too.
void Parser::recover(bool branches)
{
    int depth = 0;
    while (token_->kind != TokenKind::End && !unclosedFunction_) {
        if (endsFunctionBody())
            return;
        if (depth == 0 && at(Symbol::Semicolon)) {
            advance();
            if (!branches || !at(Symbol::Else))
                return;
            continue;
        }
        if (at(Symbol::LeftBrace) || token_->kind == TokenKind::DeveloperOpen) {
            ++depth;
        } else if (at(Symbol::RightBrace) || token_->kind == TokenKind::DeveloperClose) {
            if (depth == 0)
                return;
            if (--depth == 0) {
                advance();
                if (!at(Symbol::Else))
                    return;
                continue;
            }
        }
        advance();
    }
}

// simple-statement := simple ";"
Statement* Parser::parseSimpleStatement()
{
    Statement* s = parseSimple();
    // `endPos = self endnode.origin;`: a name right after a value that could have fields, with no call
    // and no assignment of its own, is that value's field or method written wrong, not a new statement.
    const Expression* value = s->expression ? s->expression : s->target;
    const bool hasFields = value && (isAssignable(*value) || value->kind == ExpressionKind::Call);
    if (!at(Symbol::Semicolon) && hasFields && token_->isName()
        && token_->position.line == previousToken().position.line && !isAssignment(nextToken())
        && !nextToken().is(Symbol::PlusPlus) && !nextToken().is(Symbol::MinusMinus)) {
        const std::string before = shown(source_.substr(value->begin.offset, value->end - value->begin.offset));
        fail(token_->position,
             quoted(*token_) + " right after " + quoted(before) + " is neither a field nor a call: write " + before
                 + "." + std::string(token_->text) + " for the field, or " + before + " " + std::string(token_->text)
                 + "() to call a function on it",
             ".");
    }
    expect(Symbol::Semicolon, "after the statement");
    return finish(*s);
}

// simple := expression                                 (a call)
//         | target assignment-operator expression     (`=`, `+=`, ... `<<=`, `>>=`)
//         | target "++" | target "--" | "++" target | "--" target
// target := a variable, a field or an element
Statement* Parser::parseSimple()
{
    const Position begin = token_->position;
    if (at(Symbol::PlusPlus) || at(Symbol::MinusMinus)) {
        Statement& s = newStatement(at(Symbol::PlusPlus) ? StatementKind::Increment : StatementKind::Decrement, begin);
        s.op = token_->symbol;
        s.text = token_->text;
        advance();
        s.target = parsePostfix(parsePrimary());
        if (!isAssignable(*s.target))
            fail(s.target->begin,
                 "only a variable, a field or an element can be counted up or down with " + quoted(s.text));
        return finish(s);
    }
    const Token first = *token_;
    if (!beginsExpression())
        failHere("expected a statement here, found " + quoted(first));
    const Expression* e = parseExpression();
    if (isAssignment(*token_) || at(Symbol::PlusPlus) || at(Symbol::MinusMinus)) {
        const bool assignment = isAssignment(*token_);
        Statement& s = newStatement(assignment             ? StatementKind::Assignment
                                    : at(Symbol::PlusPlus) ? StatementKind::Increment
                                                           : StatementKind::Decrement,
                                    begin);
        s.op = token_->symbol;
        s.text = token_->text;
        s.target = e;
        if (!isAssignable(*e))
            fail(e->begin, "the left side of " + quoted(s.text)
                               + " cannot hold a value: it must be a variable, a field such as level.x, or an "
                                 "element such as game[\"allies\"]");
        advance();
        if (assignment)
            s.expression = parseExpression();
        return finish(s);
    }
    if (e->kind != ExpressionKind::Call) {
        const std::string_view written = source_.substr(begin.offset, e->end - begin.offset);
        if (isAssignable(*e) && beginsExpression())
            failMissing("=", "expected \"=\" after " + shown(written) + ", found " + quoted(*token_));
        fail(begin,
             "this statement does nothing: a statement calls a function, sets a value with \"=\", or counts with "
             "\"++\" or \"--\"",
             {}, first);
    }
    Statement& s = newStatement(StatementKind::Call, begin);
    s.expression = e;
    return finish(s);
}

// condition := "(" expression ")"
const Expression* Parser::parseCondition(Symbol keyword)
{
    if (!at(Symbol::LeftParen))
        failMissing(Symbol::LeftParen, "after " + quoted(spelling(keyword)));
    advance();
    lineBreakBeforeCall_.offset = 0;
    const Expression* condition = parseExpression();
    if (!at(Symbol::RightParen) && lineBreakBeforeCall_.offset > condition->begin.offset) {
        // `if (x == ""` then `f();` on the next line reads as a call made on "": the ")" was left out at
        // the end of the condition's line.
        if (!result_.warnings.empty() && result_.warnings.back().position == lineBreakBeforeCall_)
            result_.warnings.pop_back();
        fail(lineBreakBeforeCall_, "missing \")\" after the condition of " + quoted(spelling(keyword)), ")");
    }
    if (!at(Symbol::RightParen))
        failMissing(Symbol::RightParen, "after the condition of " + quoted(spelling(keyword)));
    advance();
    return condition;
}

// if := "if" condition statement [ "else" statement ]
// An `else if` chain is read in a loop and counts as one level of nesting, however many branches it
// has: to the mapper the branches stand side by side.
Statement* Parser::parseIf()
{
    Statement& first = newStatement(StatementKind::If, token_->position);
    const Pending chain(pendingBranches_);
    pendingBranches_.push_back(&first);
    while (true) {
        Statement& s = *pendingBranches_.back();
        advance();
        s.expression = parseCondition(Symbol::If);
        s.body = parseStatement();
        if (!at(Symbol::Else))
            break;
        advance();
        if (!at(Symbol::If)) {
            s.otherwise = parseStatement();
            break;
        }
        Statement& next = newStatement(StatementKind::If, token_->position);
        s.otherwise = &next;
        pendingBranches_.push_back(&next);
    }
    for (std::size_t i = chain.from; i < pendingBranches_.size(); ++i)
        finish(*pendingBranches_[i]);
    return &first;
}

// while := "while" condition statement
Statement* Parser::parseWhile()
{
    Statement& s = newStatement(StatementKind::While, token_->position);
    advance();
    s.expression = parseCondition(Symbol::While);
    s.body = parseStatement();
    return finish(s);
}

// do-while := "do" statement "while" condition ";"
Statement* Parser::parseDoWhile()
{
    Statement& s = newStatement(StatementKind::DoWhile, token_->position);
    advance();
    s.body = parseStatement();
    expect(Symbol::While, "after the body of the \"do\" loop");
    s.expression = parseCondition(Symbol::While);
    expect(Symbol::Semicolon, "after the \"while\" of the \"do\" loop");
    return finish(s);
}

// for := "for" "(" [ simple ] ";" [ expression ] ";" [ simple ] ")" statement
Statement* Parser::parseFor()
{
    Statement& s = newStatement(StatementKind::For, token_->position);
    advance();
    expect(Symbol::LeftParen, "after \"for\"");
    if (!at(Symbol::Semicolon))
        s.init = parseSimple();
    expect(Symbol::Semicolon, "after the first part of the \"for\" line");
    if (!at(Symbol::Semicolon))
        s.expression = parseExpression();
    expect(Symbol::Semicolon, "after the condition of the \"for\" line");
    if (!at(Symbol::RightParen) && !beginsExpression() && !at(Symbol::PlusPlus) && !at(Symbol::MinusMinus))
        failMissing(Symbol::RightParen, "at the end of the \"for\" line");
    if (!at(Symbol::RightParen))
        s.step = parseSimple();
    expect(Symbol::RightParen, "at the end of the \"for\" line");
    s.body = parseStatement();
    return finish(s);
}

// After a statement the game refuses: its nodes go, the reading goes on past it, and at least one
// token is passed so that a statement that breaks at its first token cannot hold the reading there.
void Parser::skipBrokenStatement(std::size_t start, Script::Mark mark, bool branches)
{
    if (sink_)
        result_.script.release(mark);
    countRecovery();
    recover(branches);
    if (!unclosedFunction_ && token_->position.offset == start && token_->kind != TokenKind::End)
        advance();
}

// switch := "switch" condition "{" { label | statement } "}"
Statement* Parser::parseSwitch()
{
    Statement& s = newStatement(StatementKind::Switch, token_->position);
    advance();
    s.expression = parseCondition(Symbol::Switch);
    if (!at(Symbol::LeftBrace))
        failMissing(Symbol::LeftBrace, "to begin the cases of the \"switch\"");
    Statement& body = newStatement(StatementKind::Block, token_->position);
    advance();
    const Pending pending(pendingStatements_);
    while (!at(Symbol::RightBrace) && !unclosedFunction_) {
        if (token_->kind == TokenKind::End)
            failUnclosedAtEnd({"}", "{", body.begin.line});
        readPlaced([this] { return at(Symbol::Case) || at(Symbol::Default) ? parseLabel() : parseStatement(); });
    }
    // A switch left open where the next function begins ends there, before that function's name.
    if (at(Symbol::RightBrace))
        advance();
    body.statements = result_.script.keep(pendingStatements_, pending.from);
    s.body = finish(body);
    return finish(s);
}

// label := "case" unary ":" | "default" ":"
Statement* Parser::parseLabel()
{
    const bool isCase = at(Symbol::Case);
    Statement& s = newStatement(isCase ? StatementKind::Case : StatementKind::Default, token_->position);
    advance();
    if (isCase)
        s.expression = parseUnary();
    expect(Symbol::Colon, isCase ? "after the case" : "after \"default\"");
    return finish(s);
}

} // namespace gsc
