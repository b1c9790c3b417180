// A level's effects script, `maps/mp/<map>_fx.gsc`: its text composed from the level's effects, read
// back, and the main script's call of it.
#pragma once

#include "diagnostic/Diagnostic.h"
#include "effects/FxDocument.h"
#include "effects/LevelEffects.h"
#include "gsc/ParseResult.h"

#include <string>
#include <string_view>
#include <variant>

namespace effects {

class FxScript {
public:
    // A new effects script: main() calling loadEffects(), which loads each effect, then placeEffects(),
    // which places them and holds the kept statements; CR LF line breaks, one after the last line.
    static std::string compose(const LevelEffects& effects);

    static std::string loadStatement(const EffectLoad& load);
    // `maps\mp\_fx::loopfx("alias", origin, delay, second point);` without the values left empty at
    // its end; one left empty before a value given is `undefined`.
    static std::string placementStatement(const EffectPlacement& placement);
    // What the placement's call gives between its parentheses: `"alias", origin, delay, second point`.
    static std::string placementArguments(const EffectPlacement& placement);

    // `maps/mp/mp_toujane_fx.gsc`, where the game looks for the effects script of mp_toujane, beside
    // its main script; and the main script's call of it, `maps\mp\mp_toujane_fx::main();`.
    static std::string pathFor(std::string_view map);
    static std::string callFor(std::string_view map);
    // The map a main script's file name names: `mp_toujane` for `mp_toujane.gsc`.
    static std::string mapOf(std::string_view fileName);
    // Whether a main script calls its effects script, `maps\mp\<map>_fx::main()`, in any letter case and
    // with either slash; false for a script that does not read.
    static bool calledBy(std::string_view mainScript, std::string_view map);
    // The same of a main script already read.
    static bool calledBy(const gsc::ParseResult& mainScript, std::string_view map);

    // Reads an effects script: each `level._effect["alias"] = loadfx("path");` is a load, each plain
    // call of loopfx or oneshotfx (any script path) with an alias and up to three values more a
    // placement, and each soundfx or exploderfx call is kept as written; every other statement,
    // comment and function stays in the file as it is. A script the reader refuses is refused with its
    // first error, one without main() with a NoMain diagnostic.
    static std::variant<FxDocument, diagnostic::Diagnostic> read(std::string_view text);
    // Why the script was refused, in the words of a window's message.
    static std::string refusalText(const diagnostic::Diagnostic& refused);
};

} // namespace effects
