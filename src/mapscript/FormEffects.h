// The main window's two effect rows as the level's first two loads and placements, and the main
// script without them once the level's effects go to their own script.
#pragma once

#include "effects/LevelEffects.h"
#include "mapscript/ComposedScript.h"
#include "mapscript/mymapgsc.h"

#include <string>
#include <string_view>

namespace mapscript {

class FormEffects {
public:
    // The level's first two loads and placements as the form's fields hold them, with the form's
    // punctuation: `["fire"]`, `("fx/fire/tinybon.efx");`, `"fire",`, `16,` `24,` `0`, `,0.6`. A row the
    // level lacks leaves its fields empty; an origin that is not three numbers leaves x, y and z empty.
    static void intoForm(const effects::LevelEffects& level, mymapgsc& record);

    // The form's two effect rows into the level's first two loads and placements: a row whose fields
    // are what intoForm() makes of the level's row is left as it is, so that an opened effects script
    // stays byte for byte; a changed one takes the fields' values without the form's punctuation; a
    // row the level lacks is added when its fields hold something.
    static void intoLevel(const mymapgsc& record, effects::LevelEffects& level);

    // The record without the form's effect statements, which the level's effects script holds then.
    static mymapgsc withoutEffects(mymapgsc record);
    // A new script without the lines of the form's effect statements.
    static ComposedScript withoutEffectLines(ComposedScript script);

    // The main script calling the level's effects script, `maps\mp\<map>_fx::main();`, first in its
    // main(): the text as it is when it calls it already or has no main() to call it from.
    static std::string withCall(std::string_view mainScript, std::string_view map);
};

} // namespace mapscript
