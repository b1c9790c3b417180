// One token of a script as the lexer cuts it: its kind, its symbol, its text in the source and where it starts.
#pragma once

#include "gsc/Position.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace gsc {

enum class TokenKind : unsigned char {
    End,             // past the last byte
    Identifier,      // a name or a keyword: `level`, `loopfx`, `if`
    Path,            // a script's path: `maps\mp\_fx`
    Integer,         // `16`, `0x10`
    Float,           // `0.6`, `.5`, `5.`, `1e3`
    String,          // `"fire"`, quotes included
    LocalizedString, // `&"MP_TOUJANE"`, ampersand and quotes included
    Punctuation,     // an operator or bracket: `(`, `::`, `+=`
    Include,         // `#include`
    UsingAnimtree,   // `#using_animtree`
    Animtree,        // `#animtree`
    DeveloperOpen,   // `/#`
    DeveloperClose,  // `#/`
    Invalid,         // text that makes no token; `problem` says why
};

// Which punctuation or keyword a token is, so that the reader names each by its own kind. Each has its
// row in kSpellings below, in the same order.
enum class Symbol : unsigned char {
    None, // a name, a value, or a token of another kind
    // punctuation
    LeftParen,
    RightParen,
    LeftBrace,
    RightBrace,
    LeftBracket,
    RightBracket,
    Comma,
    Semicolon,
    Dot,
    Colon,
    DoubleColon,
    Question,
    Plus,
    Minus,
    Star,
    Slash,
    Percent,
    Less,
    Greater,
    Assign,
    Not,
    Tilde,
    Ampersand,
    Pipe,
    Caret,
    OrOr,
    AndAnd,
    Equal,
    NotEqual,
    LessEqual,
    GreaterEqual,
    ShiftLeft,
    ShiftRight,
    PlusAssign,
    MinusAssign,
    StarAssign,
    SlashAssign,
    PercentAssign,
    AmpersandAssign,
    PipeAssign,
    CaretAssign,
    ShiftLeftAssign,
    ShiftRightAssign,
    PlusPlus,
    MinusMinus,
    // keywords, any letter case
    If,
    Else,
    While,
    Do,
    For,
    Switch,
    Case,
    Default,
    Break,
    Continue,
    Return,
    Wait,
    WaitTillFrameEnd,
    Breakpoint,
    Thread,
    Undefined,
    True,
    False,
    Count, // not a symbol: how many there are
};

struct Spelling {
    Symbol symbol;
    std::string_view text;
};

// How each symbol is written: a keyword begins with a letter, punctuation with anything else. The lexer
// makes its tables from this one.
// clang-format off
inline constexpr Spelling kSpellings[] = {
    {Symbol::None,             ""},
    {Symbol::LeftParen,        "("},   {Symbol::RightParen,       ")"},
    {Symbol::LeftBrace,        "{"},   {Symbol::RightBrace,       "}"},
    {Symbol::LeftBracket,      "["},   {Symbol::RightBracket,     "]"},
    {Symbol::Comma,            ","},   {Symbol::Semicolon,        ";"},
    {Symbol::Dot,              "."},   {Symbol::Colon,            ":"},
    {Symbol::DoubleColon,      "::"},  {Symbol::Question,         "?"},
    {Symbol::Plus,             "+"},   {Symbol::Minus,            "-"},
    {Symbol::Star,             "*"},   {Symbol::Slash,            "/"},
    {Symbol::Percent,          "%"},   {Symbol::Less,             "<"},
    {Symbol::Greater,          ">"},   {Symbol::Assign,           "="},
    {Symbol::Not,              "!"},   {Symbol::Tilde,            "~"},
    {Symbol::Ampersand,        "&"},   {Symbol::Pipe,             "|"},
    {Symbol::Caret,            "^"},   {Symbol::OrOr,             "||"},
    {Symbol::AndAnd,           "&&"},  {Symbol::Equal,            "=="},
    {Symbol::NotEqual,         "!="},  {Symbol::LessEqual,        "<="},
    {Symbol::GreaterEqual,     ">="},  {Symbol::ShiftLeft,        "<<"},
    {Symbol::ShiftRight,       ">>"},  {Symbol::PlusAssign,       "+="},
    {Symbol::MinusAssign,      "-="},  {Symbol::StarAssign,       "*="},
    {Symbol::SlashAssign,      "/="},  {Symbol::PercentAssign,    "%="},
    {Symbol::AmpersandAssign,  "&="},  {Symbol::PipeAssign,       "|="},
    {Symbol::CaretAssign,      "^="},  {Symbol::ShiftLeftAssign,  "<<="},
    {Symbol::ShiftRightAssign, ">>="}, {Symbol::PlusPlus,         "++"},
    {Symbol::MinusMinus,       "--"},
    {Symbol::If,               "if"},       {Symbol::Else,             "else"},
    {Symbol::While,            "while"},    {Symbol::Do,               "do"},
    {Symbol::For,              "for"},      {Symbol::Switch,           "switch"},
    {Symbol::Case,             "case"},     {Symbol::Default,          "default"},
    {Symbol::Break,            "break"},    {Symbol::Continue,         "continue"},
    {Symbol::Return,           "return"},   {Symbol::Wait,             "wait"},
    {Symbol::WaitTillFrameEnd, "waittillframeend"},
    {Symbol::Breakpoint,       "breakpoint"},
    {Symbol::Thread,           "thread"},   {Symbol::Undefined,        "undefined"},
    {Symbol::True,             "true"},     {Symbol::False,            "false"},
};
// clang-format on

constexpr bool spellingsFollowSymbols()
{
    if (std::size(kSpellings) != static_cast<std::size_t>(Symbol::Count))
        return false;
    for (std::size_t i = 0; i < std::size(kSpellings); ++i)
        if (kSpellings[i].symbol != static_cast<Symbol>(i) || kSpellings[i].text.empty() != (i == 0))
            return false;
    return true;
}
static_assert(spellingsFollowSymbols(), "each symbol needs its own row in kSpellings, in the order of the symbols");

enum class TokenProblem : unsigned char {
    None,
    UnclosedString,  // the text runs from the quote to the end of its line
    UnclosedComment, // the text runs from `/*` to the end of the file
    StrayCharacter,  // one byte that starts no token
};

struct Token {
    TokenKind kind = TokenKind::End;
    TokenProblem problem = TokenProblem::None;
    Symbol symbol = Symbol::None;
    // A string with a backslash in it, whose value the reader must unescape.
    bool escaped = false;
    std::string_view text;
    Position position;

    bool is(Symbol s) const { return symbol == s; }
    // A keyword: an identifier the language keeps for itself.
    bool isKeyword() const { return kind == TokenKind::Identifier && symbol != Symbol::None; }
    // A name the script may give a function, a variable or a field.
    bool isName() const { return kind == TokenKind::Identifier && symbol == Symbol::None; }
};

// Where the token ends: right after its last byte. Only an unclosed comment spans lines.
Position endOf(const Token& token);

// How a symbol is written: `(`, `<<=`, `waittillframeend`; empty for None.
constexpr std::string_view spelling(Symbol symbol)
{
    return kSpellings[static_cast<std::size_t>(symbol)].text;
}

} // namespace gsc
