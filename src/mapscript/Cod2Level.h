// What a CoD2 level's main script holds beyond the form's record: the fog of setExpFog, the level's
// effects script called first, and CoD2's own teams and soldier types.
#pragma once

#include "gsc/ParseResult.h"
#include "mapscript/mymapgsc.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace mapscript {

struct ComposedScript;

struct Cod2Level {
    // The map's name in `maps\mp\<map>_fx::main();`.
    std::string map = "mp_mymap";
    // The five arguments of setExpFog, each with its comma, as the cull fog's boxes hold theirs.
    std::string density = "0.0001,";
    std::string red = ".32,";
    std::string green = ".33,";
    std::string blue = ".40,";
    std::string transition = "0";
    // For one read from a script: whether it holds a setExpFog call of five values, and an effects
    // script's call.
    bool hasFog = true;
    bool hasMap = true;

    // The script a stock CoD2 level has: its effects script first, the form's effects, both fogs, the
    // ambient sound, the loader, the teams and each side's soldier type; no soldier variation and no
    // layout image, which CoD2 reads none of. The lines and spacing otherwise those of the record's sHead.
    std::string compose(const mymapgsc& record) const;
    // What an opened script's own statements hold of these: its setExpFog call's arguments (each but
    // the last with its comma) and the map of the `_fx` script it calls; the rest as a new level has it.
    static Cod2Level of(std::string_view script);
    // The same of a script already read from `script`.
    static Cod2Level of(std::string_view script, const gsc::ParseResult& read);
    // Puts these values in place of those an opened script's text holds, each where the script writes
    // it; the places of the form's fields after a changed value move with it. A value the script has
    // no place for is left out.
    void putInto(ComposedScript& script) const;
    // Whether the record's field is one compose() leaves out.
    static bool leavesOut(std::string mymapgsc::*field);
};

// CoD2's pick lists, as its stock level scripts and its team scripts use them.
namespace cod2 {

inline constexpr std::initializer_list<const char*> kAllies = {"american", "british", "russian"};
inline constexpr std::initializer_list<const char*> kSoldierKeys = {"american_soldiertype", "british_soldiertype",
                                                                    "russian_soldiertype"};
inline constexpr std::initializer_list<const char*> kGermanKeys = {"german_soldiertype"};
inline constexpr std::initializer_list<const char*> kGermanTypes = {"normandy", "africa", "winterlight", "winterdark"};
// The soldier types of an allied team; every team's for a text that names none.
std::initializer_list<const char*> soldierTypesOf(std::string_view team);

} // namespace cod2

} // namespace mapscript
