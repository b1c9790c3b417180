#include "gsc/Parser.h"

#include "gsc/MessageText.h"

#include <utility>
#include <vector>

namespace gsc {

namespace {

// Past this many errors reported a file is not a script gone wrong in places but something else;
// reading on would only cost time (each error unwinds the statement being read). An error hidden by
// another on its line is not counted: the lines after it would go unreported for errors no one sees.
constexpr std::size_t kMaxReported = 1000;

} // namespace

// Past 200 levels, of brackets and of statements alike (the blocks of a function count through their
// statements), the reading ends here.
void Parser::tooDeep()
{
    record(token_->position,
           "the statements and brackets here are nested more than 200 levels deep, which is more than this check "
           "reads: the script stops being read here",
           {}, *token_);
    throw StopReading{};
}

Parser::Parser(std::string_view source, ScriptSink* sink, const std::atomic<bool>* stop)
    : source_(source), lexer_(source), sink_(sink), stop_(stop)
{
    lexer_.next(token_[0]);
    lexer_.next(token_[1]);
}

ParseResult Parser::read(Parser parser)
{
    try {
        parser.parseScript();
    } catch (const StopReading&) {}
    return std::move(parser.result_);
}

ParseResult Parser::parse(std::string_view source)
{
    return read(Parser(source, nullptr, nullptr));
}

ParseResult Parser::parse(std::string_view source, const std::atomic<bool>* stop)
{
    return read(Parser(source, nullptr, stop));
}

ParseResult Parser::parse(std::string_view source, ScriptSink& sink, const std::atomic<bool>* stop)
{
    return read(Parser(source, &sink, stop));
}

void Parser::stopHere()
{
    record(token_->position, "the reading was stopped here, before the end of the script", {}, *token_, Code::Stopped);
    throw StopReading{};
}

// ---- the script's top level

// script := { item } ; every item is read, whatever breaks before it
void Parser::parseScript()
{
    // The lines of the developer blocks open around functions, innermost last.
    std::vector<int> developerBlocks;
    while (token_->kind != TokenKind::End) {
        stopIfAsked();
        outsideBodies_ = true;
        const std::size_t start = token_->position.offset;
        try {
            // item := "/#" | "#/" | include | using-animtree | function | ";"
            if (token_->kind == TokenKind::DeveloperOpen) {
                developerBlocks.push_back(token_->position.line);
                advance();
            } else if (token_->kind == TokenKind::DeveloperClose && !developerBlocks.empty()) {
                developerBlocks.pop_back();
                advance();
            } else if (at(Symbol::Semicolon)) {
                advance();
            } else if (!result_.errors.empty() && !readsAsItem()) {
                // Its error would be hidden behind the first: passed over unread, as after that error,
                // since unwinding the reading of each of a million broken lines would take seconds.
                countRecovery();
                advance();
                recoverAtTopLevel();
            } else {
                parseTopLevelItem();
            }
        } catch (const SyntaxError&) {
            countRecovery();
            if (token_->position.offset == start && token_->kind != TokenKind::End)
                advance();
            recoverAtTopLevel();
        }
    }
    if (!developerBlocks.empty() && result_.errors.empty())
        record(endOf(previousToken()), unclosed("#/", "/#", developerBlocks.back()) + " before the end of the file",
               "#/", *token_);
}

void Parser::parseTopLevelItem()
{
    if (token_->kind == TokenKind::Include)
        parseInclude();
    else if (token_->kind == TokenKind::UsingAnimtree)
        parseUsingAnimtree();
    else if (token_->isName())
        parseFunction();
    else
        failHere("expected a function, an #include or a #using_animtree line here, found " + quoted(*token_));
}

// Whether the item that begins here reads up to its body or its end: a function's head up to its `{`,
// an #include or a #using_animtree line whole. Looked at on a copy of the lexer, as the reading below
// takes them, so that an item whose error no one would see need not fail.
bool Parser::readsAsItem() const
{
    Lexer ahead = lexer_;
    Token t = nextToken();
    const auto take = [&] { ahead.next(t); };
    const auto symbol = [&](Symbol wanted) {
        if (!t.is(wanted))
            return false;
        take();
        return true;
    };
    if (token_->kind == TokenKind::Include)
        return (t.kind == TokenKind::Path || t.kind == TokenKind::Identifier) && (take(), symbol(Symbol::Semicolon));
    if (token_->kind == TokenKind::UsingAnimtree)
        return symbol(Symbol::LeftParen) && t.kind == TokenKind::String && (take(), symbol(Symbol::RightParen))
               && symbol(Symbol::Semicolon);
    if (!token_->isName() || !symbol(Symbol::LeftParen))
        return false;
    while (!t.is(Symbol::RightParen)) {
        if (!t.isName())
            return false;
        take();
        if (t.is(Symbol::Comma))
            take();
        else if (!t.is(Symbol::RightParen))
            return false;
    }
    take();
    return t.is(Symbol::LeftBrace);
}

// After an error outside any function: on to the next line that begins a function, an #include, a
// #using_animtree or a developer block.
void Parser::recoverAtTopLevel()
{
    while (token_->kind != TokenKind::End) {
        const bool startsLine = previousToken().position.line < token_->position.line;
        const bool beginsItem = token_->kind == TokenKind::Include || token_->kind == TokenKind::UsingAnimtree
                                || token_->kind == TokenKind::DeveloperOpen || token_->kind == TokenKind::DeveloperClose
                                || (token_->isName() && nextToken().is(Symbol::LeftParen));
        if (startsLine && beginsItem)
            return;
        advance();
    }
}

// After too many errors the reading ends, at the start of a line after the last error, saying which
// lines are left unread; when none are left, the whole file was read after all.
void Parser::countRecovery()
{
    if (result_.errors.size() < kMaxReported)
        return;
    while (token_->kind != TokenKind::End && token_->position.line <= lastErrorLine_)
        advance();
    if (token_->kind == TokenKind::End)
        throw StopReading{};
    int lastLine = token_->position.line;
    for (std::size_t at = token_->position.offset; at < source_.size(); ++at)
        lastLine += source_[at] == '\n' && at + 1 < source_.size() ? 1 : 0;
    const Position at = token_->position;
    result_.errors.push_back({Severity::Error,
                              at,
                              "after " + std::to_string(kMaxReported) + " errors the check stops reading here: lines "
                                  + std::to_string(at.line) + " to " + std::to_string(lastLine) + " are not read",
                              {},
                              shown(token_->text),
                              Code::TooManyErrors,
                              token_->text.size()});
    throw StopReading{};
}

// include := "#include" path ";"
void Parser::parseInclude()
{
    const Position begin = token_->position;
    advance();
    if (token_->kind != TokenKind::Path && token_->kind != TokenKind::Identifier)
        failHere("expected the path of a script after #include, such as maps\\mp\\_load, found " + quoted(*token_));
    const std::string_view path = token_->text;
    advance();
    expect(Symbol::Semicolon, "after the #include line");
    result_.script.includes.push_back({begin, previousEnd(), path});
}

// using-animtree := "#using_animtree" "(" string ")" ";"
void Parser::parseUsingAnimtree()
{
    const Position begin = token_->position;
    advance();
    expect(Symbol::LeftParen, "after #using_animtree");
    if (token_->kind != TokenKind::String)
        failHere("expected the name of an animation tree in quotes, found " + quoted(*token_));
    const std::string_view name = token_->text.substr(1, token_->text.size() - 2);
    advance();
    expect(Symbol::RightParen, "after the name of the animation tree");
    expect(Symbol::Semicolon, "after the #using_animtree line");
    result_.script.animtrees.push_back({begin, previousEnd(), name});
}

// function := name "(" [ parameter { "," parameter } ] ")" block
void Parser::parseFunction()
{
    Function f;
    f.name = token_->text;
    f.begin = token_->position;
    advance();
    // Its message made only when it is needed: a file may hold millions of functions.
    if (!at(Symbol::LeftParen))
        failMissing(Symbol::LeftParen, "after the function name " + quoted(f.name));
    advance();
    while (!at(Symbol::RightParen)) {
        if (at(Symbol::LeftBrace))
            failMissing(Symbol::RightParen, "after the parameters of " + quoted(f.name));
        if (!token_->isName())
            failHere("expected the name of a parameter of " + quoted(f.name) + ", found " + quoted(*token_));
        f.parameters.push_back({token_->text, token_->position});
        advance();
        if (at(Symbol::Comma))
            advance();
        else if (token_->kind == TokenKind::Identifier)
            failMissing(",",
                        "expected \",\" between the parameters of " + quoted(f.name) + ", found " + quoted(*token_));
        else if (!at(Symbol::RightParen))
            failMissing(Symbol::RightParen, "after the parameters of " + quoted(f.name));
    }
    advance();
    f.head = source_.substr(f.begin.offset, previousEnd() - f.begin.offset);
    if (!at(Symbol::LeftBrace))
        failMissing(Symbol::LeftBrace, "to begin the body of " + quoted(f.name));
    outsideBodies_ = false;
    functionName_ = f.name;
    functionLine_ = f.begin.line;
    errorsBeforeFunction_ = result_.errors.size();
    unclosedFunction_ = false;
    functionBodyOffset_ = token_->position.offset;
    const Script::Mark mark = result_.script.mark();
    f.body = parseBlock();
    unclosedFunction_ = false;
    f.end = f.body->end;
    if (sink_) {
        sink_->function(f);
        result_.script.release(mark);
        return;
    }
    result_.script.functions.push_back(std::move(f));
}

// ---- tokens and errors

void Parser::backToWindowStart()
{
    tokens_[0] = token_[-1];
    tokens_[1] = token_[0];
    token_ = &tokens_[1];
}

void Parser::failMissing(Symbol wanted, std::string_view after)
{
    failMissing(spelling(wanted), "missing " + quoted(spelling(wanted)) + " " + std::string(after));
}

std::string Parser::unclosed(std::string_view closer, std::string_view opener, int line)
{
    return "missing " + quoted(closer) + " to close the " + quoted(opener) + " of line " + std::to_string(line);
}

void Parser::failUnclosed(const Opened& opened, std::string_view where)
{
    failMissing(opened.closer, unclosed(opened.closer, opened.opener, opened.line) + std::string(where));
}

void Parser::failUnclosedAtEnd(const Opened& opened)
{
    if (errorsInFunction())
        throw SyntaxError{};
    failUnclosed(opened, " before the end of the file");
}

void Parser::fail(Position at, std::string message, std::string expected)
{
    fail(at, std::move(message), std::move(expected), *token_);
}

void Parser::fail(Position at, std::string message, std::string expected, const Token& found)
{
    if (token_->kind == TokenKind::Invalid) {
        at = token_->position;
        switch (token_->problem) {
        case TokenProblem::UnclosedString:
            message = "the string opened here is not closed before the end of the line";
            expected = "\"";
            break;
        case TokenProblem::UnclosedComment:
            message = "the comment opened here with \"/*\" is never closed with \"*/\"";
            expected = "*/";
            break;
        default:
            message = "the character " + quoted(*token_) + " has no place in a script here: take it out";
            expected.clear();
            break;
        }
    }
    record(at, std::move(message), std::move(expected), token_->kind == TokenKind::Invalid ? *token_ : found);
    throw SyntaxError{};
}

// A problem placed at the token found covers it; one placed before it, at the end of an earlier
// token, is a point.
std::size_t Parser::coveredAt(const Position& at, const Token& found)
{
    return found.kind != TokenKind::End && at.offset == found.position.offset ? found.text.size() : 0;
}

void Parser::record(Position at, std::string message, std::string expected, const Token& found, Code code)
{
    // Outside a function body, an error after another most likely comes from it; so does one on the
    // same line, or one put before it at the end of an earlier token.
    const bool cascade = !result_.errors.empty() && (outsideBodies_ || at.line <= lastErrorLine_);
    if (cascade)
        return;
    const std::string text = found.kind == TokenKind::End ? std::string() : shown(found.text);
    result_.errors.push_back(
        {Severity::Error, at, std::move(message), std::move(expected), text, code, coveredAt(at, found)});
    lastErrorLine_ = at.line;
}

void Parser::warn(Position at, std::string message, const Token& found, std::string expected)
{
    result_.warnings.push_back({Severity::Warning, at, std::move(message), std::move(expected), shown(found.text),
                                Code::Suspicious, coveredAt(at, found)});
}

void Parser::failHere(std::string message)
{
    fail(token_->position, std::move(message));
}

void Parser::failMissing(std::string_view wanted, std::string message)
{
    fail(endOf(previousToken()), std::move(message), std::string(wanted));
}

// ---- nodes

// Out of line, so that making a node saves no registers for the message.
void Parser::tooManyParts()
{
    failHere("this statement holds more than " + std::to_string(kMaxParts)
             + " values, names and operators, more than this check reads: split it into shorter statements");
}

} // namespace gsc
