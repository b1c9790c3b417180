// Reads a script's text into its tree, and says where and why the game would refuse it.
#pragma once

#include "gsc/Diagnostic.h"
#include "gsc/Expression.h"
#include "gsc/Lexer.h"
#include "gsc/ParseResult.h"
#include "gsc/ScriptSink.h"
#include "gsc/Statement.h"
#include "gsc/Token.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

namespace gsc {

// A hand-written reader that looks one token ahead. Parser.cpp reads the script's top level and keeps the
// tokens, errors and nodes; ParserStatements.cpp reads statements; ParserExpressions.cpp reads expressions.
class Parser {
public:
    // Any bytes at all. The tree views `source`, which must outlive the result. After a syntax error
    // the reader skips to the end of that statement (or, outside a function, to the next line that
    // begins a function or an #include) and reads on to the end of the file, reporting no more than
    // one error a line. Only nesting deeper than 200, or 1000 errors reported, ends the reading early, and an
    // error then says so (after 1000 errors, with the lines left unread). A statement of more than
    // 700000 parts is an error of its own, and the reading goes on after it.
    static ParseResult parse(std::string_view source);
    // The reading of a window's script beside the window can be stopped: once `stop` is set, the
    // reader ends at the next statement with an error saying so, as it ends past 200 levels.
    static ParseResult parse(std::string_view source, const std::atomic<bool>* stop);
    // The same reading, for a file too large to hold as a tree: each statement and function goes to
    // `sink` once read and is then freed, so the memory held stays about that of one statement. The
    // result holds the errors, the reader's warnings, the #include and #using_animtree lines, and no
    // functions.
    static ParseResult parse(std::string_view source, ScriptSink& sink, const std::atomic<bool>* stop = nullptr);

private:
    // Counts one level of nesting for as long as the statement, expression or operand is being read;
    // past 200 levels, says so and ends the reading.
    struct Nesting {
        static constexpr int kMaxDepth = 200;
        Parser& parser;
        // Inline: every statement and expression passes here.
        explicit Nesting(Parser& p) : parser(p)
        {
            if (parser.depth_ >= kMaxDepth)
                parser.tooDeep();
            ++parser.depth_;
        }
        ~Nesting() { --parser.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
    };
    // Counts the parts of one statement of a block from none, and the enclosing statement's on again after it.
    struct PartsOfStatement {
        Parser& parser;
        int outer;
        explicit PartsOfStatement(Parser& p) : parser(p), outer(p.parts_) { parser.parts_ = 0; }
        ~PartsOfStatement() { parser.parts_ = outer; }
        PartsOfStatement(const PartsOfStatement&) = delete;
        PartsOfStatement& operator=(const PartsOfStatement&) = delete;
    };
    // Ends a list being read at where it began, when its reading is left by an error: the lists around
    // it go on above that.
    template <typename Pointer> struct Pending {
        std::vector<Pointer>& nodes;
        std::size_t from;
        explicit Pending(std::vector<Pointer>& n) : nodes(n), from(n.size()) {}
        ~Pending() { nodes.resize(std::min(nodes.size(), from)); }
        Pending(const Pending&) = delete;
        Pending& operator=(const Pending&) = delete;
    };
    // Thrown once the error is recorded; the statement being read is then skipped.
    struct SyntaxError {};
    // Thrown when the reading must end at once.
    struct StopReading {};

    Parser(std::string_view source, ScriptSink* sink, const std::atomic<bool>* stop);
    // The token being read points into the parser itself.
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    static ParseResult read(Parser parser);
    // Says that the reading goes no deeper, and ends it.
    [[noreturn]] void tooDeep();
    // Ends the reading when it was asked to stop. Inline: it is asked before every statement.
    void stopIfAsked()
    {
        if (stop_ && stop_->load(std::memory_order_relaxed)) [[unlikely]]
            stopHere();
    }
    [[noreturn]] void stopHere();

    // The script's top level: Parser.cpp.
    void parseScript();
    void parseTopLevelItem();
    void parseInclude();
    void parseUsingAnimtree();
    void parseFunction();
    void recoverAtTopLevel();
    bool readsAsItem() const;
    void countRecovery();

    // Statements: ParserStatements.cpp.
    Statement* parseStatement();
    Statement* parseBlock();
    Statement* parseDeveloperBlock();
    void parseStatementsInto(Statement& block, bool developer);
    template <typename Read> void readPlaced(Read read);
    void place(Statement* statement, Script::Mark mark);
    Statement* parseIf();
    Statement* parseWhile();
    Statement* parseDoWhile();
    Statement* parseFor();
    Statement* parseSwitch();
    Statement* parseLabel();
    Statement* parseKeywordStatement(StatementKind kind, bool takesValue);
    Statement* parseSimpleStatement();
    Statement* parseSimple();
    const Expression* parseCondition(Symbol keyword);
    bool beginsFunctionHead() const;
    // A line that begins the next function, or an #include or #using_animtree line: inside a body
    // none can stand, so the function before it was left without its `}`.
    bool endsFunctionBody() const;
    void reportUnclosedFunction();
    void recover(bool branches);
    void skipBrokenStatement(std::size_t start, Script::Mark mark, bool branches);
    bool skipHiddenStatement();

    // Expressions: ParserExpressions.cpp.
    const Expression* parseExpression();
    const Expression* parseBinary(int lowest);
    const Expression* parseUnary();
    const Expression* parsePostfix(const Expression* e);
    const Expression* parsePrimary();
    const Expression* parseLone();
    const Expression* parseValueOrWord();
    const Expression* parseValue();
    const Expression* parseWord();
    const Expression* parseBracketed();
    const Expression* parseCast(Position begin);
    bool beginsCall() const;
    Expression* parseCall(const Expression* object, Position begin);
    void parseArguments(Expression& call);
    // Whether the token begins a value.
    bool beginsExpression() const;
    bool beginsAnimation() const;
    bool beginsPointer() const;
    bool beginsAnimationAfterBlank() const;
    // The token in quotes, an animation `%name` whole.
    std::string quotedValue() const;

    Statement& newStatement(StatementKind kind, Position begin)
    {
        Statement& s = result_.script.newStatement();
        s.kind = kind;
        s.begin = begin;
        return s;
    }
    // No statement of a real script comes near this many parts; one file-long statement of millions
    // would hold a node for each (the largest stock statements hold a few hundred). Enough for a chain
    // of 300,000 links, two parts each.
    static constexpr int kMaxParts = 700000;
    // Inline: most tokens make a node.
    Expression& newExpression(ExpressionKind kind, Position begin)
    {
        if (++parts_ > kMaxParts) [[unlikely]]
            tooManyParts();
        Expression& e = result_.script.newExpression();
        e.kind = kind;
        e.begin = begin;
        return e;
    }
    [[noreturn, gnu::noinline]] void tooManyParts();
    // Inline: every node ends here.
    const Expression* finish(Expression& expression)
    {
        expression.end = previousEnd();
        return &expression;
    }
    Statement* finish(Statement& statement)
    {
        statement.end = previousEnd();
        return &statement;
    }

    // One token is cut at each step, not a run of them ahead: cut between the reader's steps, the
    // lexer's work overlaps the reader's in the processor, and a run cut at once reads slower. Inline:
    // every token passes here.
    void advance()
    {
        if (++token_ == tokens_ + kTokensKept - 1) [[unlikely]]
            backToWindowStart();
        lexer_.next(token_[1]);
    }
    // At the window's end, the last two tokens go back to its start.
    [[gnu::noinline]] void backToWindowStart();
    bool at(Symbol symbol) const { return token_->symbol == symbol; }
    // Takes the wanted token, or fails with `missing "X" <after>` at the end of the token before.
    void expect(Symbol wanted, std::string_view after)
    {
        if (!at(wanted)) [[unlikely]]
            failMissing(wanted, after);
        advance();
    }
    // `missing "}" to close the "{" of line N`: what is left open, named by the line that opened it.
    static std::string unclosed(std::string_view closer, std::string_view opener, int line);
    // What a block or a bracket opened, for the message when its closer is missing.
    struct Opened {
        std::string_view closer;
        std::string_view opener;
        int line = 0;
    };
    // Every closer left out fails here: `missing "X" to close the "Y" of line N<where>`, at the end of
    // the token before.
    [[noreturn]] void failUnclosed(const Opened& opened, std::string_view where);
    // At the end of the file inside a block: its closer left out, unless an error earlier in the
    // function explains it.
    [[noreturn]] void failUnclosedAtEnd(const Opened& opened);

    [[noreturn]] void fail(Position at, std::string message, std::string expected = {});
    [[noreturn]] void fail(Position at, std::string message, std::string expected, const Token& found);
    [[noreturn]] void failHere(std::string message);
    [[noreturn]] void failMissing(std::string_view wanted, std::string message);
    // `missing "X" <after>`, at the end of the token before.
    [[noreturn]] void failMissing(Symbol wanted, std::string_view after);
    void record(Position at, std::string message, std::string expected, const Token& found, Code code = Code::Syntax);
    static std::size_t coveredAt(const Position& at, const Token& found);
    void warn(Position at, std::string message, const Token& found, std::string expected = {});
    std::size_t previousEnd() const { return previousToken().position.offset + previousToken().text.size(); }

    std::string_view source_;
    Lexer lexer_;
    // The last tokens read. The token being read points into it, with the one before it (whose end
    // closes a node or marks where a missing one belonged) and the one after it on either side; at the
    // end, the last two go back to the start. Tokens are neither copied on nor held by three pointers
    // that turn: either way the processor would read back whole what was just written in pieces (the
    // lexer writes a token field by field; the compiler copies adjacent pointers in pairs), and stall.
    static constexpr std::size_t kTokensKept = 64;
    Token tokens_[kTokensKept];
    Token* token_ = &tokens_[1];
    const Token& previousToken() const { return token_[-1]; }
    const Token& nextToken() const { return token_[1]; }
    ParseResult result_;
    // The statements of the blocks and the arguments of the calls being read, innermost last: each
    // takes its own into the script once read.
    std::vector<const Statement*> pendingStatements_;
    std::vector<const Expression*> pendingArguments_;
    // The branches of the `if ... else if` chains being read, innermost last, each finished at the end
    // of its chain.
    std::vector<Statement*> pendingBranches_;
    // Set for a reading that keeps no tree.
    ScriptSink* sink_ = nullptr;
    const std::atomic<bool>* stop_ = nullptr;
    int depth_ = 0;
    // The expression nodes made for the statement being read, its blocks' statements apart.
    int parts_ = 0;
    int lastErrorLine_ = 0;
    bool outsideBodies_ = true;
    // The function being read, for the message when its `}` is missing.
    std::string_view functionName_;
    int functionLine_ = 0;
    // Where the function's body opens: its own `}` is the one an `else` in a block nested in it lacks.
    std::size_t functionBodyOffset_ = 0;
    // Where the last call made on a value ended on the line before the call's name: where a ")" or ";"
    // was most likely left out.
    Position lineBreakBeforeCall_;
    // The errors reported before the function being read: a brace left open at the end of the file
    // after an error in this function may be that error's, but after one in an earlier function it is not.
    std::size_t errorsBeforeFunction_ = 0;
    bool errorsInFunction() const { return result_.errors.size() > errorsBeforeFunction_; }
    // Set when the next function's head is met inside this one's body: each open block then ends there.
    bool unclosedFunction_ = false;
};

} // namespace gsc
