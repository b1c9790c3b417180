// One problem found in a file: what kind it is, how bad, where it is, and what to tell the mapper.
#pragma once

#include "diagnostic/Position.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace diagnostic {

enum class Severity {
    Error,   // the game would refuse the file, or the tool cannot read or write it
    Warning, // the game loads it, but probably not as the mapper meant
};

// The kind of problem: one code for one kind, whatever its message says of this case.
enum class Code {
    Syntax,           // the script breaks the language's grammar
    Suspicious,       // the script reads, but a piece of it probably not as meant
    TooManyErrors,    // the reading stopped, so the rest of the script is not read
    SecondFunction,   // a function name defined twice in one file
    UnknownScript,    // a path names no script of the mod and no stock script
    UnknownFunction,  // a call names no function the script can reach
    TooManyArguments, // a call gives more arguments than the function takes
    BuiltinArguments, // a built-in given fewer or more arguments than the game's own scripts give it
    Cast,             // a cast, which CoD2's compiler refuses
    EmptySettingKey,  // game[""] = ...
    EffectNotLoaded,  // an effect played that no level._effect line loads
    EffectNotPlaced,  // an effect loaded that nothing of the file places
    EffectNoOrigin,   // a loopfx or oneshotfx that gives no origin
    UnknownEffect,    // an effect file neither the stock scripts load nor the mod holds
    MoreProblems,     // the count of the problems past those listed
    NoMain,           // a map script without main()
    Stopped,          // a reading beside the window, ended before it was done
    ArenaSyntax,      // an arena file the game's reader refuses
    ByteOrderMark,    // a script that starts with a UTF-8 byte-order mark
    TooLarge,         // a file larger than any script, refused unread
    NotAFile,         // a pipe, device, socket or dangling link, never opened
    Unreadable,       // the system could not read the file
    Unwritable,       // a value no layout of the file can hold
    OtherLayout,      // a text that does not follow the tool's own layout, from this line on
};

// The code's name, as a language server or a log shows it: "syntax", "unknown-function".
std::string_view nameOf(Code code);

struct Diagnostic {
    Severity severity = Severity::Error;
    // Where the problem starts; line 1, column 1 for one that is the whole file's.
    Position position;
    // A plain sentence for the mapper, without the file's name or the place: the edge that shows the
    // problem says those its own way.
    std::string message{};
    // The tokens wanted there, separated by spaces (", )"); empty when the problem is not a missing token.
    std::string expected{};
    // The text found there; empty at the end of the file.
    std::string found{};
    Code code = Code::Syntax;
    // How many bytes from `position` the problem covers; 0 for a point before the byte there.
    std::size_t length = 0;
    // The file, as the caller named it (UTF-8); empty where the reader was given a text, not a file.
    std::string file{};
};

// The problem as a window's message tells it: "line 12, column 5: <message>".
std::string atLineAndColumn(const Diagnostic& d);

} // namespace diagnostic
