// The main window's form as one table: each member of the map script record with its control, its
// role, its texts and the statement of the script it stands in.
#pragma once

#include "mapscript/mymapgsc.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace mapscript::form {

using Field = std::string mymapgsc::*;

// How a member gets its text: a box the mapper types in, a pick list, a caption or hidden key of the
// form, or nothing at all.
enum class Role { Typed, Picked, Fixed, Unused };

// The statements of the script, in the order the form writes them.
enum class Statement {
    None,
    Head,             // main()
    Effect1,          // level._effect["fire"]= loadfx("fx/fire/tinybon.efx");
    Loop1,            // maps\mp\_fx::loopfx("fire", (16, 24, 0),0.6);
    Effect2,          //
    Loop2,            //
    Fog,              // setCullFog(0, 6000, .32, .33, .40, 0);
    Ambient,          // ambientPlay ("ambient_mp_harbor");
    Load,             // maps\mp\_load::main();
    Allies,           // game["allies"] = "british";
    Axis,             // game["axis"] = "german";
    Attackers,        // game["attackers"] = "allies";
    Defenders,        // game["defenders"] = "axis";
    SoldierType,      // game["british_soldiertype"] = "commando";
    SoldierVariation, // game["british_soldiervariation"] = "normal";
    GermanType,       // game["german_soldiertype"] = "waffen";
    GermanVariation,  // game["german_soldiervariation"] = "normal";
    Layout,           // game["layoutimage"] = "mp_harbor";
};

// What a member's text is in its statement, which tells the import where to take it from and Check
// Work what to look for in it.
enum class Kind {
    Head,    // the head of main() as written
    Caption, // a fixed text of the statement: level._effect, = loadfx, setCullFog
    Index,   // the effect table's index, in brackets
    Path,    // loadfx's file, in brackets, ending the statement
    Name,    // loopfx's effect name, in quotes, with its comma
    Number,  // an origin or cull fog value
    Wait,    // loopfx's wait time, after its comma
    Sound,   // ambientPlay's sound, between its quotes
    Team,    // the allied team, between the value's quotes
    Key,     // a game setting's key, between its quotes
    Value,   // a game setting's value, between its quotes
    Prefix,  // the game's prefix before every key
};

struct Row {
    const char* member;
    Field field;
    // The control that shows it; "" for none.
    const char* control;
    Role role;
    // What the control holds when the window opens.
    const char* start;
    const char* accessibleName;
    Statement statement;
    // The punctuation the field holds around the value as a file writes it: `[` and `]` around `"fire"`.
    const char* before;
    const char* after;
    Kind kind;
};

using R = Role;
using S = Statement;
using K = Kind;

// clang-format off
inline constexpr Row kRows[] = {
    // member       field                    control           role       start                          accessible name               statement            before after kind
    {"game",        &mymapgsc::game,         "",               R::Fixed,  "",                            "",                           S::None,             "",    "",   K::Prefix},
    {"sMain",       &mymapgsc::sMain,        "txtMain",        R::Typed,  "main()",                      "Main function head",         S::Head,             "",    "",   K::Head},
    {"soldierT",    &mymapgsc::soldierT,     "cboSoldier",     R::Picked, "",                            "Soldier types",              S::SoldierType,      "",    "",   K::Key},
    {"soldierV",    &mymapgsc::soldierV,     "cboSoldierV",    R::Picked, "",                            "Soldier variation",          S::SoldierVariation, "",    "",   K::Key},
    {"weather",     &mymapgsc::weather,      "cboWeather",     R::Picked, "",                            "Weather",                    S::SoldierVariation, "",    "",   K::Value},
    {"division",    &mymapgsc::division,     "cboDivision",    R::Picked, "",                            "Soldier division",           S::SoldierType,      "",    "",   K::Value},
    {"allies",      &mymapgsc::allies,       "CboAllies",      R::Picked, "",                            "Allies",                     S::Allies,           "",    "",   K::Team},
    {"axis",        &mymapgsc::axis,         "Text6",          R::Fixed,  "german",                      "Axis team",                  S::Axis,             "",    "",   K::Value},
    {"attackers",   &mymapgsc::attackers,    "Text2",          R::Fixed,  "allies",                      "Allies key",                 S::Allies,           "",    "",   K::Key},
    {"defenders",   &mymapgsc::defenders,    "Text4",          R::Fixed,  "axis",                        "Axis key",                   S::Axis,             "",    "",   K::Key},
    {"attackers1",  &mymapgsc::attackers1,   "Text1",          R::Fixed,  "attackers",                   "Attackers key",              S::Attackers,        "",    "",   K::Key},
    {"defender1",   &mymapgsc::defender1,    "Text3",          R::Fixed,  "defenders",                   "Defenders key",              S::Defenders,        "",    "",   K::Key},
    {"axis1",       &mymapgsc::axis1,        "Text4",          R::Fixed,  "axis",                        "Axis key",                   S::Defenders,        "",    "",   K::Value},
    {"allies1",     &mymapgsc::allies1,      "Text2",          R::Fixed,  "allies",                      "Allies key",                 S::Attackers,        "",    "",   K::Value},
    {"Ambient",     &mymapgsc::Ambient,      "cboAmbient",     R::Picked, "",                            "Ambient sound",              S::Ambient,          "",    "",   K::Sound},
    {"germanT",     &mymapgsc::germanT,      "cboGerman",      R::Picked, "",                            "German soldier",             S::GermanType,       "",    "",   K::Key},
    {"germanV",     &mymapgsc::germanV,      "cboG_Sold_Var",  R::Picked, "",                            "German variation",           S::GermanVariation,  "",    "",   K::Key},
    {"germanW",     &mymapgsc::germanW,      "cboG_Weather",   R::Picked, "",                            "German weather",             S::GermanVariation,  "",    "",   K::Value},
    {"germanD",     &mymapgsc::germanD,      "cboG_Division",  R::Picked, "",                            "German division",            S::GermanType,       "",    "",   K::Value},
    {"layoutimage", &mymapgsc::layoutimage,  "",               R::Fixed,  "layoutimage",                 "",                           S::Layout,           "",    "",   K::Key},
    {"layout1",     &mymapgsc::layout1,      "txtLayoutImage", R::Typed,  "",                            "Layout image",               S::Layout,           "",    "",   K::Value},
    {"pathfx",      &mymapgsc::pathfx,       "txtPath",        R::Typed,  "(\"fx/fire/tinybon.efx\");",  "First effect file",          S::Effect1,          "(",   ");", K::Path},
    {"pathfx1",     &mymapgsc::pathfx1,      "txtPathFx",      R::Typed,  "(\"fx/smoke/ash_smoke.efx\");", "Second effect file",       S::Effect2,          "(",   ");", K::Path},
    {"pathfx2",     &mymapgsc::pathfx2,      "",               R::Unused, "",                            "",                           S::None,             "",    "",   K::Caption},
    {"pathgx3",     &mymapgsc::pathgx3,      "",               R::Unused, "",                            "",                           S::None,             "",    "",   K::Caption},
    {"alias",       &mymapgsc::alias,        "txtAlias",       R::Typed,  "[\"fire\"]",                  "First effect index",         S::Effect1,          "[",   "]",  K::Index},
    {"alias1",      &mymapgsc::alias1,       "txtAliasOne",    R::Typed,  "\"fire\",",                   "First looping effect name",  S::Loop1,            "",    ",",  K::Name},
    {"alias2",      &mymapgsc::alias2,       "txtAliasTwo",    R::Typed,  "[\"smoke\"]",                 "Second effect index",        S::Effect2,          "[",   "]",  K::Index},
    {"alias3",      &mymapgsc::alias3,       "txtAliasThree",  R::Typed,  "\"smoke\",",                  "Second looping effect name", S::Loop2,            "",    ",",  K::Name},
    {"effect",      &mymapgsc::effect,       "lblEffect",      R::Fixed,  "level._effect",               "",                           S::Effect1,          "",    "",   K::Caption},
    {"effect1",     &mymapgsc::effect1,      "lblEffect1",     R::Fixed,  "level._effect",               "",                           S::Effect2,          "",    "",   K::Caption},
    {"loadfx",      &mymapgsc::loadfx,       "lblLoadfx",      R::Fixed,  "= loadfx",                    "",                           S::Effect1,          "",    "",   K::Caption},
    {"loadfx1",     &mymapgsc::loadfx1,      "lblLoadfx1",     R::Fixed,  "= loadfx",                    "",                           S::Effect2,          "",    "",   K::Caption},
    {"maps",        &mymapgsc::maps,         "lblMaps",        R::Fixed,  "maps\\mp\\_fx::loopfx",       "",                           S::Loop1,            "",    "",   K::Caption},
    {"maps1",       &mymapgsc::maps1,        "lblMaps1",       R::Fixed,  "maps\\mp\\_fx::loopfx",       "",                           S::Loop2,            "",    "",   K::Caption},
    {"waitT",       &mymapgsc::waitT,        "txtWait",        R::Typed,  ",0.6",                        "First effect wait time",     S::Loop1,            ",",   "",   K::Wait},
    {"waitV",       &mymapgsc::waitV,        "txtWaitFx",      R::Typed,  ",0.7",                        "Second effect wait time",    S::Loop2,            ",",   "",   K::Wait},
    {"x",           &mymapgsc::x,            "txtX",           R::Typed,  "16,",                         "First effect origin x",      S::Loop1,            "",    ",",  K::Number},
    {"x1",          &mymapgsc::x1,           "txtXone",        R::Typed,  "16,",                         "Second effect origin x",     S::Loop2,            "",    ",",  K::Number},
    {"y",           &mymapgsc::y,            "txtY",           R::Typed,  "24,",                         "First effect origin y",      S::Loop1,            "",    ",",  K::Number},
    {"y2",          &mymapgsc::y2,           "txtYtwo",        R::Typed,  "24,",                         "Second effect origin y",     S::Loop2,            "",    ",",  K::Number},
    {"z",           &mymapgsc::z,            "txtZ",           R::Typed,  "0",                           "First effect origin z",      S::Loop1,            "",    "",   K::Number},
    {"z3",          &mymapgsc::z3,           "txtZthree",      R::Typed,  "32",                          "Second effect origin z",     S::Loop2,            "",    "",   K::Number},
    {"sCF",         &mymapgsc::sCF,          "lblScf",         R::Fixed,  "setCullFog",                  "",                           S::Fog,              "",    "",   K::Caption},
    {"mp",          &mymapgsc::mp,           "Label3",         R::Fixed,  "ambientPlay",                 "",                           S::Ambient,          "",    "",   K::Caption},
    {"mMP",         &mymapgsc::mMP,          "Label15",        R::Fixed,  "maps\\mp\\_load::main();",    "",                           S::Load,             "",    "",   K::Caption},
    {"a",           &mymapgsc::a,            "Text5",          R::Typed,  "0,",                          "Cull fog argument 1",        S::Fog,              "",    ",",  K::Number},
    {"b",           &mymapgsc::b,            "Text7",          R::Typed,  "6000,",                       "Cull fog argument 2",        S::Fog,              "",    ",",  K::Number},
    {"c",           &mymapgsc::c,            "Text8",          R::Typed,  ".32,",                        "Cull fog argument 3",        S::Fog,              "",    ",",  K::Number},
    {"d",           &mymapgsc::d,            "Text9",          R::Typed,  ".33,",                        "Cull fog argument 4",        S::Fog,              "",    ",",  K::Number},
    {"e",           &mymapgsc::e,            "Text10",         R::Typed,  ".40,",                        "Cull fog argument 5",        S::Fog,              "",    ",",  K::Number},
    {"f",           &mymapgsc::f,            "Text11",         R::Typed,  "0",                           "Cull fog argument 6",        S::Fog,              "",    "",   K::Number},
};
// clang-format on

inline constexpr bool editable(const Row& row)
{
    return row.role == Role::Typed || row.role == Role::Picked;
}

inline constexpr std::size_t kEditableCount = [] {
    std::size_t n = 0;
    for (const Row& row : kRows)
        n += editable(row) ? 1 : 0;
    return n;
}();

// The row of a member; null for a member the table lacks.
inline constexpr const Row* rowOf(Field field)
{
    for (const Row& row : kRows)
        if (row.field == field)
            return &row;
    return nullptr;
}

// The first row of a control: its start text, accessible name and role.
inline constexpr const Row* rowOfControl(std::string_view control)
{
    for (const Row& row : kRows)
        if (control == row.control)
            return &row;
    return nullptr;
}

// Copies a control's text, unchanged, into every member it fills: a hidden key box serves two lines.
inline void fill(mymapgsc& record, std::string_view control, const std::string& text)
{
    for (const Row& row : kRows)
        if (control == row.control)
            record.*row.field = text;
}

// The n-th editable member of a statement of a kind, in the table's order; null when there is none.
inline constexpr Field fieldOf(Statement statement, Kind kind, std::size_t nth = 0)
{
    for (const Row& row : kRows)
        if (row.statement == statement && row.kind == kind && editable(row) && nth-- == 0)
            return row.field;
    return nullptr;
}

// The member of a statement of a kind, fixed or not: the key of a game setting, say.
inline constexpr Field anyFieldOf(Statement statement, Kind kind)
{
    for (const Row& row : kRows)
        if (row.statement == statement && row.kind == kind)
            return row.field;
    return nullptr;
}

} // namespace mapscript::form
