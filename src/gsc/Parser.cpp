#include "gsc/Parser.h"

#include "gsc/SameName.h"

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace gsc {

namespace {

constexpr int kMaxDepth = 200;
// A file of nothing but broken statements stops being read after this many, so garbage reads fast.
constexpr int kMaxRecoveries = 100;
constexpr std::size_t kMaxShownLength = 40;
constexpr const char* kVectorComma = "expected \",\" between the numbers of a vector, found ";

// Thrown once the error is recorded; the statement being read is then skipped.
struct SyntaxError {};
// Thrown when the reading must end at once.
struct StopReading {};

constexpr std::array<std::string_view, 16> kKeywords = {
    "if",      "else",      "while",    "for",    "switch", "case",
    "default", "break",     "continue", "return", "wait",   "waittillframeend",
    "thread",  "undefined", "true",     "false",
};

struct BinaryOperator {
    std::string_view text;
    int precedence;
};

// Lowest first; a higher number binds tighter.
constexpr std::array<BinaryOperator, 18> kBinaryOperators = {{
    {"||", 1},
    {"&&", 2},
    {"|", 3},
    {"^", 4},
    {"&", 5},
    {"==", 6},
    {"!=", 6},
    {"<", 7},
    {">", 7},
    {"<=", 7},
    {">=", 7},
    {"<<", 8},
    {">>", 8},
    {"+", 9},
    {"-", 9},
    {"*", 10},
    {"/", 10},
    {"%", 10},
}};

constexpr std::array<std::string_view, 9> kAssignmentOperators = {"=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^="};

int precedenceOf(const Token& token)
{
    if (token.kind != TokenKind::Punctuation)
        return 0;
    for (const BinaryOperator& op : kBinaryOperators)
        if (token.is(op.text))
            return op.precedence;
    return 0;
}

bool isAssignment(const Token& token)
{
    if (token.kind != TokenKind::Punctuation)
        return false;
    for (std::string_view op : kAssignmentOperators)
        if (token.is(op))
            return true;
    return false;
}

// The text as a terminal can show it: bytes outside printable ASCII as \xNN, and long texts cut short.
std::string shown(std::string_view text)
{
    std::string out;
    const bool cut = text.size() > kMaxShownLength;
    for (char c : text.substr(0, kMaxShownLength)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            out += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    if (cut)
        out += "...";
    return out;
}

// Appended piece by piece: gcc 12 warns wrongly of overlapping copies in "\"" + text at -O3.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    out += shown(text);
    out += '"';
    return out;
}

// A string shows with its own quotes.
std::string quoted(const Token& token)
{
    if (token.kind == TokenKind::End)
        return "the end of the file";
    if (token.kind == TokenKind::String || token.kind == TokenKind::LocalizedString)
        return shown(token.text);
    return quoted(token.text);
}

// Where the token ends: right after its last byte. Only an unclosed comment spans lines.
Position endOf(const Token& token)
{
    Position end = token.position;
    end.offset += token.text.size();
    const std::size_t lastBreak = token.text.rfind('\n');
    if (lastBreak == std::string_view::npos) {
        end.column += static_cast<int>(token.text.size());
        return end;
    }
    for (char c : token.text)
        end.line += c == '\n' ? 1 : 0;
    end.column = static_cast<int>(token.text.size() - lastBreak);
    return end;
}

bool isAssignable(const Expression& e)
{
    return e.kind == ExpressionKind::Identifier || e.kind == ExpressionKind::Member || e.kind == ExpressionKind::Index;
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

std::string callName(const Expression& call)
{
    return call.pointer ? "the function pointer" : quoted(call.text);
}

} // namespace

// Counts one level of nesting for as long as the statement, expression or operand is being read; the
// blocks of a function count through their statements.
struct Parser::Nesting {
    Parser& parser;

    explicit Nesting(Parser& p) : parser(p)
    {
        if (parser.depth_ >= kMaxDepth) {
            parser.record(parser.token_.position,
                          "the statements and brackets here are nested more than 200 levels deep, which is more "
                          "than this check reads: the script stops being read here",
                          {}, parser.token_);
            throw StopReading{};
        }
        ++parser.depth_;
    }
    ~Nesting() { --parser.depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
};

Parser::Parser(std::string_view source, ScriptSink* sink) : source_(source), lexer_(source), sink_(sink)
{
    token_ = lexer_.next();
    next_ = lexer_.next();
}

ParseResult Parser::parse(std::string_view source)
{
    Parser parser(source, nullptr);
    try {
        parser.parseScript();
    } catch (const SyntaxError&) {
    } catch (const StopReading&) {}
    return std::move(parser.result_);
}

ParseResult Parser::parse(std::string_view source, ScriptSink& sink)
{
    Parser parser(source, &sink);
    try {
        parser.parseScript();
    } catch (const SyntaxError&) {
    } catch (const StopReading&) {}
    return std::move(parser.result_);
}

// ---- tokens and errors

void Parser::advance()
{
    previous_ = token_;
    token_ = next_;
    next_ = lexer_.next();
}

bool Parser::isKeyword(const Token& token) const
{
    if (token.kind != TokenKind::Identifier)
        return false;
    for (std::string_view k : kKeywords)
        if (sameName(token.text, k))
            return true;
    return false;
}

bool Parser::isWord(std::string_view word) const
{
    return token_.kind == TokenKind::Identifier && sameName(token_.text, word);
}

bool Parser::beginsExpression(const Token& token) const
{
    switch (token.kind) {
    case TokenKind::Identifier:
        return !isKeyword(token) || sameName(token.text, "thread") || sameName(token.text, "undefined")
               || sameName(token.text, "true") || sameName(token.text, "false");
    case TokenKind::Path:
    case TokenKind::Integer:
    case TokenKind::Float:
    case TokenKind::String:
    case TokenKind::LocalizedString:
        return true;
    case TokenKind::Punctuation:
        return token.is("(") || token.is("[") || token.is("::") || token.is("!") || token.is("-") || token.is("~");
    default:
        return false;
    }
}

void Parser::fail(Position at, std::string message, std::string expected)
{
    fail(at, std::move(message), std::move(expected), token_);
}

void Parser::fail(Position at, std::string message, std::string expected, const Token& found)
{
    if (token_.kind == TokenKind::Invalid) {
        at = token_.position;
        switch (token_.problem) {
        case TokenProblem::UnclosedString:
            message = "the string opened here is not closed before the end of the line";
            expected = "\"";
            break;
        case TokenProblem::UnclosedComment:
            message = "the comment opened here with \"/*\" is never closed with \"*/\"";
            expected = "*/";
            break;
        default:
            message = "the character " + quoted(token_) + " has no place in a script here: take it out";
            expected.clear();
            break;
        }
    }
    // A later error on the same line is most likely caused by the first.
    record(at, std::move(message), std::move(expected), token_.kind == TokenKind::Invalid ? token_ : found);
    throw SyntaxError{};
}

void Parser::record(Position at, std::string message, std::string expected, const Token& found)
{
    // Outside a function body, an error after another most likely comes from it; so does one on the
    // same line, or one put before it at the end of an earlier token.
    const bool cascade = !result_.errors.empty() && (outsideBodies_ || at.line <= lastErrorLine_);
    if (cascade)
        return;
    const std::string text = found.kind == TokenKind::End ? std::string() : shown(found.text);
    result_.errors.push_back({Severity::Error, at, std::move(message), std::move(expected), text});
    lastErrorLine_ = at.line;
}

void Parser::failHere(std::string message)
{
    fail(token_.position, std::move(message));
}

void Parser::failMissing(std::string_view punctuation, std::string message)
{
    fail(endOf(previous_), std::move(message), std::string(punctuation));
}

void Parser::expectClosing(std::string_view punctuation, std::string_view message)
{
    if (!token_.is(punctuation))
        failMissing(punctuation, std::string(message));
    advance();
}

// ---- nodes

Statement& Parser::newStatement(StatementKind kind, Position begin)
{
    Statement& s = result_.script.newStatement();
    s.kind = kind;
    s.begin = begin;
    return s;
}

Expression& Parser::newExpression(ExpressionKind kind, Position begin)
{
    Expression& e = result_.script.newExpression();
    e.kind = kind;
    e.begin = begin;
    return e;
}

const Expression* Parser::finish(Expression& expression)
{
    expression.end = previousEnd();
    return &expression;
}

Statement* Parser::finish(Statement& statement)
{
    statement.end = previousEnd();
    return &statement;
}

// ---- the script

void Parser::parseScript()
{
    while (token_.kind != TokenKind::End) {
        outsideBodies_ = true;
        if (token_.kind == TokenKind::Include)
            parseInclude();
        else if (token_.kind == TokenKind::UsingAnimtree)
            parseUsingAnimtree();
        else if (token_.kind == TokenKind::Identifier && !isKeyword(token_))
            parseFunction();
        else
            failHere("expected a function, an #include or a #using_animtree line here, found " + quoted(token_));
    }
}

void Parser::parseInclude()
{
    const Position begin = token_.position;
    advance();
    if (token_.kind != TokenKind::Path && token_.kind != TokenKind::Identifier)
        failHere("expected the path of a script after #include, such as maps\\mp\\_load, found " + quoted(token_));
    const std::string_view path = token_.text;
    advance();
    expectClosing(";", "missing \";\" after the #include line");
    result_.script.includes.push_back({begin, previousEnd(), path});
}

void Parser::parseUsingAnimtree()
{
    const Position begin = token_.position;
    advance();
    expectClosing("(", "missing \"(\" after #using_animtree");
    if (token_.kind != TokenKind::String)
        failHere("expected the name of an animation tree in quotes, found " + quoted(token_));
    const std::string_view name = token_.text.substr(1, token_.text.size() - 2);
    advance();
    expectClosing(")", "missing \")\" after the name of the animation tree");
    expectClosing(";", "missing \";\" after the #using_animtree line");
    result_.script.animtrees.push_back({begin, previousEnd(), name});
}

void Parser::parseFunction()
{
    Function f;
    f.name = token_.text;
    f.begin = token_.position;
    advance();
    if (!token_.is("("))
        failMissing("(", "missing \"(\" after the function name " + quoted(f.name));
    advance();
    while (!token_.is(")")) {
        if (token_.kind != TokenKind::Identifier || isKeyword(token_))
            failHere("expected the name of a parameter of " + quoted(f.name) + ", found " + quoted(token_));
        f.parameters.push_back({token_.text, token_.position});
        advance();
        if (token_.is(","))
            advance();
        else if (token_.kind == TokenKind::Identifier)
            failMissing(",",
                        "expected \",\" between the parameters of " + quoted(f.name) + ", found " + quoted(token_));
        else if (!token_.is(")"))
            failMissing(")", "missing \")\" after the parameters of " + quoted(f.name));
    }
    advance();
    f.head = source_.substr(f.begin.offset, previousEnd() - f.begin.offset);
    if (!token_.is("{"))
        failMissing("{", "missing \"{\" to begin the body of " + quoted(f.name));
    outsideBodies_ = false;
    const Script::Mark mark = result_.script.mark();
    f.body = parseBlock();
    f.end = f.body->end;
    if (sink_) {
        sink_->function(f);
        result_.script.release(mark);
        return;
    }
    result_.script.functions.push_back(std::move(f));
}

// ---- statements

void Parser::recover()
{
    if (++recoveries_ > kMaxRecoveries)
        throw StopReading{};
    int depth = 0;
    while (token_.kind != TokenKind::End) {
        if (depth == 0 && token_.is(";")) {
            advance();
            return;
        }
        if (token_.is("{") || token_.kind == TokenKind::DeveloperOpen) {
            ++depth;
        } else if (token_.is("}") || token_.kind == TokenKind::DeveloperClose) {
            if (depth == 0)
                return;
            if (--depth == 0) {
                advance();
                if (!isWord("else"))
                    return;
                continue;
            }
        }
        advance();
    }
}

void Parser::parseStatementsInto(Statement& block, std::string_view closer)
{
    const auto missing = [&block, closer](const std::string& where) {
        const std::string_view opener = closer == "}" ? "{" : "/#";
        return "missing " + quoted(closer) + " to close the " + quoted(opener) + " of line "
               + std::to_string(block.begin.line) + " " + where;
    };
    while (true) {
        const bool closed = closer == "}" ? token_.is("}") : token_.kind == TokenKind::DeveloperClose;
        if (closed) {
            advance();
            return;
        }
        if (token_.kind == TokenKind::End) {
            if (!result_.errors.empty())
                throw SyntaxError{};
            failMissing(closer, missing("before the end of the file"));
        }
        const std::size_t start = token_.position.offset;
        const Script::Mark mark = result_.script.mark();
        try {
            const bool wrongCloser = closer == "}" ? token_.kind == TokenKind::DeveloperClose : token_.is("}");
            if (wrongCloser)
                failMissing(closer, missing("before " + quoted(token_)));
            place(block, parseStatement(), mark);
        } catch (const SyntaxError&) {
            if (sink_)
                result_.script.release(mark);
            recover();
            if (token_.position.offset == start && token_.kind != TokenKind::End)
                advance();
        }
    }
}

// Into the block's list; or, for a reading that keeps no tree, on to the sink and then freed with
// everything made since `mark`, which is all it holds.
void Parser::place(Statement& block, Statement* statement, Script::Mark mark)
{
    if (!sink_) {
        block.statements.push_back(statement);
        return;
    }
    sink_->statement(*statement);
    result_.script.release(mark);
}

Statement* Parser::parseBlock()
{
    Statement& block = newStatement(StatementKind::Block, token_.position);
    advance();
    parseStatementsInto(block, "}");
    return finish(block);
}

Statement* Parser::parseDeveloperBlock()
{
    Statement& block = newStatement(StatementKind::DeveloperBlock, token_.position);
    advance();
    parseStatementsInto(block, "#/");
    return finish(block);
}

Statement* Parser::parseStatement()
{
    Nesting nesting(*this);
    const Position begin = token_.position;
    if (token_.is("{"))
        return parseBlock();
    if (token_.kind == TokenKind::DeveloperOpen)
        return parseDeveloperBlock();
    if (token_.is(";")) {
        advance();
        return finish(newStatement(StatementKind::Empty, begin));
    }
    if (isWord("if"))
        return parseIf();
    if (isWord("while"))
        return parseWhile();
    if (isWord("for"))
        return parseFor();
    if (isWord("switch"))
        return parseSwitch();
    if (isWord("case") || isWord("default"))
        failHere("this " + quoted(token_) + " is outside a switch");
    if (isWord("else"))
        failHere("this \"else\" has no \"if\" before it");

    struct Plain {
        std::string_view word;
        StatementKind kind;
        bool takesValue;
    };
    static constexpr std::array<Plain, 5> kPlain = {{
        {"break", StatementKind::Break, false},
        {"continue", StatementKind::Continue, false},
        {"waittillframeend", StatementKind::WaitTillFrameEnd, false},
        {"return", StatementKind::Return, true},
        {"wait", StatementKind::Wait, true},
    }};
    for (const Plain& plain : kPlain) {
        if (!isWord(plain.word))
            continue;
        Statement& s = newStatement(plain.kind, begin);
        advance();
        if (plain.kind == StatementKind::Wait && token_.is(";"))
            failHere("expected the time to wait after \"wait\", found \";\"");
        if (plain.takesValue && !token_.is(";"))
            s.expression = parseExpression();
        if (!token_.is(";"))
            failMissing(";", "missing \";\" after the " + quoted(plain.word) + " statement");
        advance();
        return finish(s);
    }
    return parseSimpleStatement();
}

Statement* Parser::parseSimpleStatement()
{
    Statement* s = parseSimple();
    expectClosing(";", "missing \";\" after the statement");
    return finish(*s);
}

// A call, an assignment or ++/--, without the `;` that ends it.
Statement* Parser::parseSimple()
{
    const Position begin = token_.position;
    if (token_.is("++") || token_.is("--")) {
        Statement& s = newStatement(token_.is("++") ? StatementKind::Increment : StatementKind::Decrement, begin);
        s.text = token_.text;
        advance();
        s.target = parsePostfix();
        if (!isAssignable(*s.target))
            fail(s.target->begin,
                 "only a variable, a field or an element can be counted up or down with " + quoted(s.text));
        return finish(s);
    }
    const Token first = token_;
    if (!beginsExpression(first))
        failHere("expected a statement here, found " + quoted(first));
    const Expression* e = parseExpression();
    if (isAssignment(token_) || token_.is("++") || token_.is("--")) {
        const bool assignment = isAssignment(token_);
        Statement& s = newStatement(assignment        ? StatementKind::Assignment
                                    : token_.is("++") ? StatementKind::Increment
                                                      : StatementKind::Decrement,
                                    begin);
        s.text = token_.text;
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
        if (isAssignable(*e) && beginsExpression(token_))
            failMissing("=", "expected \"=\" after " + shown(written) + ", found " + quoted(token_));
        fail(begin,
             "this statement does nothing: a statement calls a function, sets a value with \"=\", or counts with "
             "\"++\" or \"--\"",
             {}, first);
    }
    Statement& s = newStatement(StatementKind::Call, begin);
    s.expression = e;
    return finish(s);
}

const Expression* Parser::parseCondition(std::string_view keyword)
{
    if (!token_.is("("))
        failMissing("(", "missing \"(\" after " + quoted(keyword));
    advance();
    const Expression* condition = parseExpression();
    if (!token_.is(")"))
        failMissing(")", "missing \")\" after the condition of " + quoted(keyword));
    advance();
    return condition;
}

// An `else if` chain is read in a loop and counts as one level of nesting, however many branches it
// has: to the mapper the branches stand side by side.
Statement* Parser::parseIf()
{
    Statement& first = newStatement(StatementKind::If, token_.position);
    std::vector<Statement*> chain = {&first};
    while (true) {
        Statement& s = *chain.back();
        advance();
        s.expression = parseCondition("if");
        s.body = parseStatement();
        if (!isWord("else"))
            break;
        advance();
        if (!isWord("if")) {
            s.otherwise = parseStatement();
            break;
        }
        Statement& next = newStatement(StatementKind::If, token_.position);
        s.otherwise = &next;
        chain.push_back(&next);
    }
    for (Statement* s : chain)
        finish(*s);
    return &first;
}

Statement* Parser::parseWhile()
{
    Statement& s = newStatement(StatementKind::While, token_.position);
    advance();
    s.expression = parseCondition("while");
    s.body = parseStatement();
    return finish(s);
}

Statement* Parser::parseFor()
{
    Statement& s = newStatement(StatementKind::For, token_.position);
    advance();
    expectClosing("(", "missing \"(\" after \"for\"");
    if (!token_.is(";"))
        s.init = parseSimple();
    expectClosing(";", "missing \";\" after the first part of the \"for\" line");
    if (!token_.is(";"))
        s.expression = parseExpression();
    expectClosing(";", "missing \";\" after the condition of the \"for\" line");
    if (!token_.is(")"))
        s.step = parseSimple();
    expectClosing(")", "missing \")\" at the end of the \"for\" line");
    s.body = parseStatement();
    return finish(s);
}

Statement* Parser::parseSwitch()
{
    Statement& s = newStatement(StatementKind::Switch, token_.position);
    advance();
    s.expression = parseCondition("switch");
    if (!token_.is("{"))
        failMissing("{", "missing \"{\" to begin the cases of the \"switch\"");
    Statement& body = newStatement(StatementKind::Block, token_.position);
    advance();
    while (!token_.is("}")) {
        if (token_.kind == TokenKind::End) {
            if (!result_.errors.empty())
                throw SyntaxError{};
            failMissing("}", "missing \"}\" to close the \"{\" of line " + std::to_string(body.begin.line)
                                 + " before the end of the file");
        }
        const std::size_t start = token_.position.offset;
        const Script::Mark mark = result_.script.mark();
        try {
            place(body, isWord("case") || isWord("default") ? parseLabel() : parseStatement(), mark);
        } catch (const SyntaxError&) {
            if (sink_)
                result_.script.release(mark);
            recover();
            if (token_.position.offset == start && token_.kind != TokenKind::End)
                advance();
        }
    }
    advance();
    s.body = finish(body);
    return finish(s);
}

Statement* Parser::parseLabel()
{
    const bool isCase = isWord("case");
    Statement& s = newStatement(isCase ? StatementKind::Case : StatementKind::Default, token_.position);
    advance();
    if (isCase)
        s.expression = parseUnary();
    expectClosing(":", isCase ? "missing \":\" after the case" : "missing \":\" after \"default\"");
    return finish(s);
}

// ---- expressions

const Expression* Parser::parseExpression()
{
    Nesting nesting(*this);
    return parseBinary(1);
}

const Expression* Parser::parseBinary(int lowest)
{
    const Expression* left = parseUnary();
    for (int precedence = precedenceOf(token_); precedence >= lowest; precedence = precedenceOf(token_)) {
        Expression& e = newExpression(ExpressionKind::Binary, left->begin);
        e.text = token_.text;
        advance();
        e.left = left;
        e.right = parseBinary(precedence + 1);
        left = finish(e);
    }
    return left;
}

const Expression* Parser::parseUnary()
{
    if (token_.is("!") || token_.is("-") || token_.is("~")) {
        Nesting nesting(*this);
        Expression& e = newExpression(ExpressionKind::Unary, token_.position);
        e.text = token_.text;
        advance();
        e.right = parseUnary();
        return finish(e);
    }
    return parsePostfix();
}

const Expression* Parser::parsePostfix()
{
    const Expression* e = parsePrimary();
    while (true) {
        if (token_.is(".")) {
            advance();
            if (token_.kind != TokenKind::Identifier)
                failHere("expected the name of a field after \".\", found " + quoted(token_));
            Expression& member = newExpression(ExpressionKind::Member, e->begin);
            member.object = e;
            member.text = token_.text;
            advance();
            e = finish(member);
        } else if (token_.is("[") && !next_.is("[")) {
            advance();
            Expression& index = newExpression(ExpressionKind::Index, e->begin);
            index.object = e;
            index.index = parseExpression();
            expectClosing("]", "missing \"]\" after the index");
            e = finish(index);
        } else if ((token_.kind == TokenKind::Identifier && !isKeyword(token_) && (next_.is("(") || next_.is("::")))
                   || token_.kind == TokenKind::Path || token_.is("::") || isWord("thread")
                   || (token_.is("[") && next_.is("["))) {
            const bool thread = isWord("thread");
            if (thread)
                advance();
            Expression* call = parseCallee();
            if (call->kind != ExpressionKind::Call)
                failMissing("(", "missing \"(\" after the function name " + quoted(call->text));
            call->object = e;
            call->thread = thread;
            call->begin = e->begin;
            e = call;
        } else {
            return e;
        }
    }
}

const Expression* Parser::parsePrimary()
{
    const Position begin = token_.position;
    switch (token_.kind) {
    case TokenKind::Integer:
    case TokenKind::Float: {
        Expression& e = newExpression(
            token_.kind == TokenKind::Integer ? ExpressionKind::Integer : ExpressionKind::Float, begin);
        e.text = token_.text;
        advance();
        return finish(e);
    }
    case TokenKind::String:
    case TokenKind::LocalizedString: {
        const bool localized = token_.kind == TokenKind::LocalizedString;
        Expression& e = newExpression(localized ? ExpressionKind::LocalizedString : ExpressionKind::String, begin);
        e.text = token_.text;
        const std::string_view inner = e.text.substr(localized ? 2 : 1, e.text.size() - (localized ? 3 : 2));
        e.value = inner.find('\\') == std::string_view::npos ? inner : result_.script.keep(unescaped(inner));
        advance();
        return finish(e);
    }
    case TokenKind::Path:
        return parseCallee();
    case TokenKind::Identifier: {
        struct Literal {
            std::string_view word;
            ExpressionKind kind;
        };
        static constexpr std::array<Literal, 3> kLiterals = {{
            {"undefined", ExpressionKind::Undefined},
            {"true", ExpressionKind::True},
            {"false", ExpressionKind::False},
        }};
        for (const Literal& literal : kLiterals) {
            if (isWord(literal.word)) {
                Expression& e = newExpression(literal.kind, begin);
                e.text = token_.text;
                advance();
                return finish(e);
            }
        }
        if (isWord("thread")) {
            advance();
            Expression* call = parseCallee();
            if (call->kind != ExpressionKind::Call)
                failMissing("(", "missing \"(\" after the function name " + quoted(call->text));
            call->thread = true;
            call->begin = begin;
            return call;
        }
        if (isKeyword(token_))
            failHere("expected a value here, found the word " + quoted(token_));
        if (next_.is("(") || next_.is("::"))
            return parseCallee();
        Expression& e = newExpression(ExpressionKind::Identifier, begin);
        e.text = token_.text;
        advance();
        return finish(e);
    }
    case TokenKind::Punctuation:
        if (token_.is("("))
            return parseBracketed();
        if (token_.is("::") || (token_.is("[") && next_.is("[")))
            return parseCallee();
        if (token_.is("[") && next_.is("]")) {
            Expression& e = newExpression(ExpressionKind::EmptyArray, begin);
            advance();
            advance();
            return finish(e);
        }
        break;
    default:
        break;
    }
    if (token_.kind == TokenKind::End)
        failHere("the file ends where a value is needed");
    failHere("expected a value here, found " + quoted(token_));
}

// A value in brackets, or a vector of three.
const Expression* Parser::parseBracketed()
{
    const Position begin = token_.position;
    const int line = begin.line;
    advance();
    const Expression* first = parseExpression();
    if (token_.is(")")) {
        advance();
        return first;
    }
    if (!token_.is(",")) {
        if (beginsExpression(token_))
            failMissing(",", kVectorComma + quoted(token_));
        failMissing(")", "missing \")\" to close the \"(\" of line " + std::to_string(line));
    }
    Expression& v = newExpression(ExpressionKind::Vector, begin);
    v.arguments.push_back(first);
    advance();
    v.arguments.push_back(parseExpression());
    if (token_.is(")"))
        failMissing(",", "a vector has three numbers, but this one ends after two");
    if (!token_.is(","))
        failMissing(",", beginsExpression(token_) ? kVectorComma + quoted(token_)
                                                  : "missing \",\" after the second number of the vector");
    advance();
    v.arguments.push_back(parseExpression());
    if (token_.is(","))
        failMissing(")", "a vector has three numbers, but this one has more");
    expectClosing(")", "missing \")\" after the third number of the vector");
    return finish(v);
}

// `path::name(...)`, `::name(...)`, `name(...)` or `[[pointer]](...)`; without the brackets, a reference.
Expression* Parser::parseCallee()
{
    Expression& e = newExpression(ExpressionKind::Call, token_.position);
    if (token_.is("[")) {
        advance();
        advance();
        e.pointer = parseExpression();
        expectClosing("]", "missing \"]]\" after the function pointer");
        expectClosing("]", "missing \"]\" after the function pointer");
        if (!token_.is("("))
            failMissing("(", "missing \"(\" after the function pointer");
        parseArguments(e);
        finish(e);
        return &e;
    }
    bool named = false;
    if (token_.kind == TokenKind::Path || (token_.kind == TokenKind::Identifier && next_.is("::"))) {
        e.path = token_.text;
        advance();
        if (!token_.is("::"))
            failMissing("::", "missing \"::\" between the script path " + quoted(e.path) + " and the function name");
    }
    if (token_.is("::")) {
        named = true;
        advance();
    }
    if (token_.kind != TokenKind::Identifier || isKeyword(token_))
        failHere("expected the name of a function" + std::string(named ? " after \"::\"" : "") + ", found "
                 + quoted(token_));
    e.text = token_.text;
    advance();
    if (token_.is("("))
        parseArguments(e);
    else if (named)
        e.kind = ExpressionKind::FunctionReference;
    else
        failMissing("(", "missing \"(\" after the function name " + quoted(e.text));
    finish(e);
    return &e;
}

void Parser::parseArguments(Expression& call)
{
    advance();
    if (token_.is(")")) {
        advance();
        return;
    }
    while (true) {
        call.arguments.push_back(parseExpression());
        if (token_.is(")")) {
            advance();
            return;
        }
        if (!token_.is(",")) {
            if (beginsExpression(token_))
                failMissing(",",
                            "expected \",\" between the arguments of " + callName(call) + ", found " + quoted(token_));
            failMissing(")", "missing \")\" after the arguments of " + callName(call));
        }
        advance();
    }
}

} // namespace gsc
