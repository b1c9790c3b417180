// Reads a script's text into its tree, and says where and why the game would refuse it.
#pragma once

#include "gsc/Diagnostic.h"
#include "gsc/Expression.h"
#include "gsc/Lexer.h"
#include "gsc/ParseResult.h"
#include "gsc/ScriptSink.h"
#include "gsc/Statement.h"
#include "gsc/Token.h"

#include <string>
#include <string_view>

namespace gsc {

class Parser {
public:
    // Any bytes at all. The tree views `source`, which must outlive the result. After a syntax error
    // the reader skips to the end of that statement and reads on, reporting no more than one error a
    // line; an error outside any function, or nesting deeper than 200, ends the reading.
    static ParseResult parse(std::string_view source);
    // The same reading, for a file too large to hold as a tree: each statement and function goes to
    // `sink` once read and is then freed, so the memory held stays about that of one statement. The
    // result holds the errors, the #include and #using_animtree lines, and no functions.
    static ParseResult parse(std::string_view source, ScriptSink& sink);

private:
    struct Nesting;

    Parser(std::string_view source, ScriptSink* sink);

    void parseScript();
    void parseInclude();
    void parseUsingAnimtree();
    void parseFunction();

    Statement* parseStatement();
    Statement* parseBlock();
    Statement* parseDeveloperBlock();
    Statement* parseIf();
    Statement* parseWhile();
    Statement* parseFor();
    Statement* parseSwitch();
    Statement* parseLabel();
    Statement* parseSimple();
    Statement* parseSimpleStatement();
    void parseStatementsInto(Statement& block, std::string_view closer);
    void place(Statement& block, Statement* statement, Script::Mark mark);
    void recover();

    const Expression* parseExpression();
    const Expression* parseBinary(int lowest);
    const Expression* parseUnary();
    const Expression* parsePostfix();
    const Expression* parsePrimary();
    const Expression* parseBracketed();
    Expression* parseCallee();
    void parseArguments(Expression& call);
    const Expression* parseCondition(std::string_view keyword);

    Statement& newStatement(StatementKind kind, Position begin);
    Expression& newExpression(ExpressionKind kind, Position begin);
    const Expression* finish(Expression& expression);
    Statement* finish(Statement& statement);

    void advance();
    bool isKeyword(const Token& token) const;
    bool isWord(std::string_view word) const;
    bool beginsExpression(const Token& token) const;
    void expectClosing(std::string_view punctuation, std::string_view message);

    [[noreturn]] void fail(Position at, std::string message, std::string expected = {});
    [[noreturn]] void fail(Position at, std::string message, std::string expected, const Token& found);
    [[noreturn]] void failHere(std::string message);
    void record(Position at, std::string message, std::string expected, const Token& found);
    [[noreturn]] void failMissing(std::string_view punctuation, std::string message);
    std::size_t previousEnd() const { return previous_.position.offset + previous_.text.size(); }

    std::string_view source_;
    Lexer lexer_;
    Token token_;
    Token next_;
    // The token before token_, whose end closes a node or marks where a missing one belonged.
    Token previous_;
    ParseResult result_;
    // Set for a reading that keeps no tree.
    ScriptSink* sink_ = nullptr;
    int depth_ = 0;
    int recoveries_ = 0;
    int lastErrorLine_ = 0;
    bool outsideBodies_ = true;
};

} // namespace gsc
