/*
 * Gives each kind of problem a fixed short name and builds the one-line text that tells where a
 * problem is and what it says.
 */
#include "diagnostic/Diagnostic.h"

namespace diagnostic {

// The switch has no default, so compilers that warn of unhandled enumerators can point out a Code
// added without a row here. The return after it serves a value that matches no row. Every name is
// a string literal, so the view stays valid for the whole run.
std::string_view nameOf(Code code)
{
    // One row a code, so that the names read as a table.
    // clang-format off
    switch (code) {
    case Code::Syntax:           return "syntax";
    case Code::Suspicious:       return "suspicious";
    case Code::TooManyErrors:    return "too-many-errors";
    case Code::SecondFunction:   return "second-function";
    case Code::UnknownScript:    return "unknown-script";
    case Code::UnknownFunction:  return "unknown-function";
    case Code::TooManyArguments: return "too-many-arguments";
    case Code::BuiltinArguments: return "builtin-arguments";
    case Code::Cast:             return "cast";
    case Code::EmptySettingKey:  return "empty-setting-key";
    case Code::EffectNotLoaded:  return "effect-not-loaded";
    case Code::EffectNotPlaced:  return "effect-not-placed";
    case Code::EffectNoOrigin:   return "effect-no-origin";
    case Code::UnknownEffect:    return "unknown-effect";
    case Code::MoreProblems:     return "more-problems";
    case Code::NoMain:           return "no-main";
    case Code::Stopped:          return "stopped";
    case Code::ArenaSyntax:      return "arena-syntax";
    case Code::ByteOrderMark:    return "byte-order-mark";
    case Code::TooLarge:         return "too-large";
    case Code::NotAFile:         return "not-a-file";
    case Code::Unreadable:       return "unreadable";
    case Code::Unwritable:       return "unwritable";
    case Code::OtherLayout:      return "other-layout";
    }
    // clang-format on
    return "unknown";
}

// Neither the file nor the expected and found texts go in, so a caller showing several files has
// to name the file itself.
std::string atLineAndColumn(const Diagnostic& d)
{
    return "line " + std::to_string(d.position.line) + ", column " + std::to_string(d.position.column) + ": "
           + d.message;
}

} // namespace diagnostic
