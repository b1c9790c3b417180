// What Check Work finds in the composed script: each problem with the form's field that holds it.
#pragma once

#include "gsc/Game.h"
#include "mapscript/ComposedScript.h"
#include "mapscript/mymapgsc.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mapscript {

class ScriptCheck {
public:
    using Field = std::string mymapgsc::*;

    struct Problem {
        bool error = false; // else a warning: the game loads the script, but probably not as meant
        // The field whose text holds the problem; none for one elsewhere in the script, which `line` places.
        Field field = nullptr;
        // In a mapper's words: what is wrong in the field, or on which line, and what the script needs there.
        std::string message;
        // The script's line the problem stands on, counted from 1; 0 for a problem of a field as a whole.
        int line = 0;
    };

    // Reads the record's script as the game does and finds, for each problem, the field whose own text
    // holds it (or lacks the punctuation at its start or end); a problem in any other text of the
    // script (a fixed text of the form's, a statement an opened file keeps) is told with its line and
    // no field. Errors come first, then warnings,
    // each in script order. `script` is what Check Work composed of the record, a new script or an
    // opened file with the fields in their places; `fields` names the fields a mapper edits that the
    // script holds, with their names on the form. `file` is where the script
    // was opened from, whose mod's scripts its calls are checked against; with none, only the stock
    // scripts and the script itself are known.
    struct NamedField {
        Field field;
        const char* name;
        // A text the field typically holds, shown as the way to write it.
        const char* example;
    };
    // A check beside the window ends early, with an error saying so, once `stop` is set. The script is
    // checked for `game`'s stock scripts and built-ins (all three games' for Any). `written` is the path
    // of a script Save writes beside this one (the level's effects script, `maps\mp\<map>_fx`): a call
    // of it is not warned as naming no script.
    static std::vector<Problem> of(const mymapgsc& record, const ComposedScript& script,
                                   const std::vector<NamedField>& fields, const std::filesystem::path& file = {},
                                   const std::atomic<bool>* stop = nullptr, gsc::Game game = gsc::Game::Any,
                                   const std::string& written = {});
};

} // namespace mapscript
