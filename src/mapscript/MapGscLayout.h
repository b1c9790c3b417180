// The main window's layout: every setting field, caption and pick list with its place in twips.
#pragma once

#include "mapscript/mymapgsc.h"

#include <initializer_list>
#include <string_view>

namespace mapscript::layout {

// Text colour of a label on the green form.
enum class Ink { White, HighlightText, Default };

struct TextBox {
    const char* name;
    int left, top, width, height;
    const char* text;
    bool hidden;
    const char* accessibleName;
};

struct Label {
    const char* name;
    int left, top, width, height;
    const char* caption;
    Ink ink;
};

struct Caption {
    int left, top, width, height;
    const char* text;
    Ink ink;
};

struct PickList {
    const char* name;
    const char* accessibleName;
    int left, top, width, height;
    std::initializer_list<const char*> items;
};

// The record field each control fills on Check Work.
struct Field {
    const char* control;
    std::string mymapgsc::*field;
};

constexpr int kBox = 615;
constexpr int kBoxHeight = 285;

inline constexpr TextBox kTextBoxes[] = {
    //  name             left   top   width   height      text at start                    hidden  accessible name
    {"txtMain",          240,  480,  kBox,   kBoxHeight, "main()",                         false, "Main function head"},
    {"txtAlias",        2040,  960,  1455,   kBoxHeight, "[\"fire\"]",                     false, "First effect index"},
    {"txtPath",         4920,  960,  2175,   kBoxHeight, "(\"fx/fire/tinybon.efx\");",     false, "First effect file"},
    {"txtAliasOne",     2640, 1320,   855,   kBoxHeight, "\"fire\",",                      false, "First looping effect name"},
    {"txtX",            3840, 1320,  kBox,   kBoxHeight, "16,",                            false, "First effect origin x"},
    {"txtY",            4800, 1320,  kBox,   kBoxHeight, "24,",                            false, "First effect origin y"},
    {"txtZ",            5760, 1320,  kBox,   kBoxHeight, "0",                              false, "First effect origin z"},
    {"txtWait",         6480, 1320,  kBox,   kBoxHeight, ",0.6",                           false, "First effect wait time"},
    {"txtAliasTwo",     2040, 1680,  1455,   kBoxHeight, "[\"smoke\"]",                    false, "Second effect index"},
    {"txtPathFx",       4920, 1680,  2175,   kBoxHeight, "(\"fx/smoke/ash_smoke.efx\");",  false, "Second effect file"},
    {"txtAliasThree",   2640, 2040,   855,   kBoxHeight, "\"smoke\",",                     false, "Second looping effect name"},
    {"txtXone",         3840, 2040,  kBox,   kBoxHeight, "16,",                            false, "Second effect origin x"},
    {"txtYtwo",         4800, 2040,  kBox,   kBoxHeight, "24,",                            false, "Second effect origin y"},
    {"txtZthree",       5760, 2040,  kBox,   kBoxHeight, "32",                             false, "Second effect origin z"},
    {"txtWaitFx",       6480, 2040,  kBox,   kBoxHeight, ",0.7",                           false, "Second effect wait time"},
    {"Text5",           1920, 2640,  kBox,   kBoxHeight, "0,",                             false, "Cull fog argument 1"},
    {"Text7",           2640, 2640,  kBox,   kBoxHeight, "6000,",                          false, "Cull fog argument 2"},
    {"Text8",           3360, 2640,  kBox,   kBoxHeight, ".32,",                           false, "Cull fog argument 3"},
    {"Text9",           4080, 2640,  kBox,   kBoxHeight, ".33,",                           false, "Cull fog argument 4"},
    {"Text10",          4800, 2640,  kBox,   kBoxHeight, ".40,",                           false, "Cull fog argument 5"},
    {"Text11",          5520, 2640,  kBox,   kBoxHeight, "0",                              false, "Cull fog argument 6"},
    {"Text2",           7320,  240,   375,   kBoxHeight, "allies",                         true, "Allies key"},
    {"Text3",           7800,  240,   255,   kBoxHeight, "defenders",                      true, "Defenders key"},
    {"Text1",           7440,  600,   255,   kBoxHeight, "attackers",                      true, "Attackers key"},
    {"Text4",           7800,  600,   270,   kBoxHeight, "axis",                           true, "Axis key"},
    {"Text6",           7800,  960,   255,   kBoxHeight, "german",                         true, "Axis team"},
    {"txtLayoutImage",  6000, 7320,  1815,   kBoxHeight, "",                               false, "Layout image"},
};

inline constexpr Label kLabels[] = {
    //  name          left   top   width  height  caption                       ink
    {"lblEffect",     960,  960,   975,  255,   "level._effect",              Ink::White},
    {"lblLoadfx",    3600,  960,  1215,  255,   "= loadfx",                   Ink::White},
    {"lblMaps",       960, 1320,  1575,  255,   "maps\\mp\\_fx::loopfx",       Ink::HighlightText},
    {"lblEffect1",    960, 1680,   975,  255,   "level._effect",              Ink::HighlightText},
    {"lblLoadfx1",   3600, 1680,  1215,  255,   "= loadfx",                   Ink::HighlightText},
    {"lblMaps1",      960, 2040,  1575,  255,   "maps\\mp\\_fx::loopfx",       Ink::HighlightText},
    {"lblScf",        960, 2640,   855,  255,   "setCullFog",                 Ink::HighlightText},
    {"Label3",        960, 3120,   975,  255,   "ambientPlay",                Ink::HighlightText},
    {"Label15",       960, 3600,  1815,  255,   "maps\\mp\\_load::main();",    Ink::HighlightText},
};

// Captions that feed no field.
inline constexpr Caption kCaptions[] = {
    // left   top   width  height  text                  ink
    {3600, 1320,   255,  255,   "X:",                 Ink::Default},
    {4560, 1320,   255,  255,   "Y:",                 Ink::Default},
    {5520, 1320,   255,  255,   "Z:",                 Ink::Default},
    {3600, 2040,   255,  255,   "X:",                 Ink::Default},
    {4560, 2040,   255,  255,   "Y:",                 Ink::Default},
    {5520, 2040,   255,  255,   "Z:",                 Ink::Default},
    {1560, 5040,   495,  255,   "Allies",             Ink::White},
    {5760, 5040,   495,  375,   "Axis",               Ink::HighlightText},
    { 240, 5400,  1095,  255,   "Allies",             Ink::HighlightText},
    { 240, 5880,  1575,  375,   "Soldier types",      Ink::HighlightText},
    { 240, 6360,  1575,  255,   "Soldier Variation",  Ink::HighlightText},
    { 240, 6840,  1455,  255,   "Soldier Division",   Ink::HighlightText},
    { 240, 7320,  1455,  255,   "Weather",            Ink::HighlightText},
    {4440, 5400,  1215,  255,   "German Soldier",     Ink::HighlightText},
    {4440, 5880,  1455,  375,   "German Variation",   Ink::HighlightText},
    {4440, 6360,  1455,  375,   "German Division",    Ink::HighlightText},
    {4440, 6840,  1455,  375,   "German Weather",     Ink::HighlightText},
    {4440, 7320,  1455,  255,   "LayoutImage",        Ink::HighlightText},
};

inline const PickList kPickLists[] = {
    //  name            accessible name       left   top   width  height  items
    {"cboAmbient",     "Ambient sound",      2040, 3120,  1695,  315,  {"ambient_mp_berlin", "ambient_mp_brecourt",
                                                                         "ambient_mp_burnville", "ambient_mp_chateau",
                                                                         "ambient_mp_dam", "ambient_mp_factory",
                                                                         "ambient_mp_harbor", "ambient_mp_night",
                                                                         "ambient_mp_ocean", "ambient_mp_pegasusnight",
                                                                         "ambient_mp_powcamp", "ambient_mp_sewer",
                                                                         "ambient_mp_ship", "ambient_mp_snowy",
                                                                         "ambient_mp_staligrad", "ambient_mp_training"}},
    {"CboAllies",      "Allies",             1800, 5400,  1695,  315,  {"american", "british", "russian"}},
    {"cboSoldier",     "Soldier types",      1800, 5880,  1695,  315,  {"american_soldiertype", "british_soldiertype",
                                                                         "russian_soldiertype"}},
    {"cboSoldierV",    "Soldier variation",  1800, 6360,  1695,  315,  {"american_soldiervariation",
                                                                         "british_soldiervariation",
                                                                         "russian_soldiervariation"}},
    {"cboDivision",    "Soldier division",   1800, 6840,  1695,  315,  {"commando", "veteran", "airborne", "conscript"}},
    {"cboWeather",     "Weather",            1800, 7320,  1695,  315,  {"normal", "winter"}},
    {"cboGerman",      "German soldier",     6000, 5400,  1815,  315,  {"german_soldiertype"}},
    {"cboG_Sold_Var",  "German variation",   6000, 5880,  1815,  315,  {"german_soldiervariation"}},
    {"cboG_Division",  "German division",    6000, 6360,  1815,  315,  {"waffen", "fallschirmjagercamo", "wehrmacht",
                                                                         "kriegsmarine"}},
    {"cboG_Weather",   "German weather",     6000, 6840,  1815,  315,  {"normal", "winter"}},
};

// Check Work copies each control's text into its field, in this order.
inline constexpr Field kFields[] = {
    {"txtMain",         &mymapgsc::sMain},
    {"cboSoldier",      &mymapgsc::soldierT},
    {"cboSoldierV",     &mymapgsc::soldierV},
    {"cboWeather",      &mymapgsc::weather},
    {"cboDivision",     &mymapgsc::division},
    {"CboAllies",       &mymapgsc::allies},
    {"Text6",           &mymapgsc::axis},
    {"Text2",           &mymapgsc::attackers},
    {"Text4",           &mymapgsc::defenders},
    {"Text1",           &mymapgsc::attackers1},
    {"Text3",           &mymapgsc::defender1},
    {"Text4",           &mymapgsc::axis1},
    {"Text2",           &mymapgsc::allies1},
    {"cboAmbient",      &mymapgsc::Ambient},
    {"cboGerman",       &mymapgsc::germanT},
    {"cboG_Sold_Var",   &mymapgsc::germanV},
    {"cboG_Weather",    &mymapgsc::germanW},
    {"cboG_Division",   &mymapgsc::germanD},
    {"txtLayoutImage",  &mymapgsc::layout1},
    {"txtPath",         &mymapgsc::pathfx},
    {"txtPathFx",       &mymapgsc::pathfx1},
    {"txtAlias",        &mymapgsc::alias},
    {"txtAliasOne",     &mymapgsc::alias1},
    {"txtAliasTwo",     &mymapgsc::alias2},
    {"txtAliasThree",   &mymapgsc::alias3},
    {"lblEffect",       &mymapgsc::effect},
    {"lblEffect1",      &mymapgsc::effect1},
    {"lblLoadfx",       &mymapgsc::loadfx},
    {"lblLoadfx1",      &mymapgsc::loadfx1},
    {"lblMaps",         &mymapgsc::maps},
    {"lblMaps1",        &mymapgsc::maps1},
    {"txtWait",         &mymapgsc::waitT},
    {"txtWaitFx",       &mymapgsc::waitV},
    {"txtX",            &mymapgsc::x},
    {"txtXone",         &mymapgsc::x1},
    {"txtY",            &mymapgsc::y},
    {"txtYtwo",         &mymapgsc::y2},
    {"txtZ",            &mymapgsc::z},
    {"txtZthree",       &mymapgsc::z3},
    {"lblScf",          &mymapgsc::sCF},
    {"Label3",          &mymapgsc::mp},
    {"Label15",         &mymapgsc::mMP},
    {"Text5",           &mymapgsc::a},
    {"Text7",           &mymapgsc::b},
    {"Text8",           &mymapgsc::c},
    {"Text9",           &mymapgsc::d},
    {"Text10",          &mymapgsc::e},
    {"Text11",          &mymapgsc::f},
};

} // namespace mapscript::layout
