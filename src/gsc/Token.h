// One token of a script as the lexer cuts it: its kind, its text in the source and where it starts.
#pragma once

#include "gsc/Position.h"

#include <cstddef>
#include <string_view>

namespace gsc {

enum class TokenKind {
    End,             // past the last byte
    Identifier,      // a name or a keyword: `level`, `loopfx`, `if`
    Path,            // a script's path: `maps\mp\_fx`
    Integer,         // `16`
    Float,           // `0.6`, `.5`, `5.`
    String,          // `"fire"`, quotes included
    LocalizedString, // `&"MP_TOUJANE"`, ampersand and quotes included
    Punctuation,     // an operator or bracket: `(`, `::`, `+=`
    Include,         // `#include`
    UsingAnimtree,   // `#using_animtree`
    DeveloperOpen,   // `/#`
    DeveloperClose,  // `#/`
    Invalid,         // text that makes no token; `problem` says why
};

enum class TokenProblem {
    None,
    UnclosedString,  // the text runs from the quote to the end of its line
    UnclosedComment, // the text runs from `/*` to the end of the file
    StrayCharacter,  // one byte that starts no token
};

struct Token {
    TokenKind kind = TokenKind::End;
    TokenProblem problem = TokenProblem::None;
    std::string_view text;
    Position position;

    // Compares byte by byte: the reader asks this of nearly every token, and the texts are one or two bytes.
    bool is(std::string_view punctuation) const
    {
        if (kind != TokenKind::Punctuation || text.size() != punctuation.size())
            return false;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] != punctuation[i])
                return false;
        return true;
    }
};

} // namespace gsc
