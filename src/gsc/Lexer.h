// Cuts a script's bytes into tokens, one at a time, skipping blanks and comments.
#pragma once

#include "gsc/Token.h"

#include <cstddef>
#include <string_view>

namespace gsc {

class Lexer {
public:
    // The tokens view `source`, which must outlive them.
    explicit Lexer(std::string_view source);

    // The next token; after the last one, End tokens for ever.
    Token next();
    // The same, written straight into `into`: a token returned through a temporary is written in small
    // pieces and read back in large ones, which stalls the processor on every token.
    void next(Token& into);

private:
    void skipBlanks();
    bool atComment() const;
    bool skipComment();
    bool cutAlone();
    void cutName();
    void cutPath(std::size_t end);
    void cutOther();
    void cutNumber();
    void cutString(std::size_t quote, TokenKind kind);
    void cut(TokenKind kind, std::size_t length, TokenProblem problem = TokenProblem::None,
             Symbol symbol = Symbol::None);
    std::size_t identifierLength(std::size_t from) const;
    std::size_t numberLength(bool& isFloat) const;
    std::size_t stringLength(std::size_t from, bool& closed, bool& escaped) const;
    void cutPunctuation();
    void advance(std::size_t length);
    Position here() const;

    std::string_view source_;
    // Where the token being cut goes: set by each call of next().
    Token* into_ = nullptr;
    std::size_t offset_ = 0;
    std::size_t lineStart_ = 0;
    int line_ = 1;
};

} // namespace gsc
