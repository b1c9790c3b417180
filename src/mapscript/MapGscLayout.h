// The main window's layout: every setting field, caption and pick list with its place in twips and
// the record fields that Check Work fills from it.
#pragma once

#include "mapscript/MapGscFields.h"
#include "mapscript/mymapgsc.h"

#include <initializer_list>
#include <string>

namespace mapscript::layout {

using F = MapGscFields;

// Text colour of a label on the green form.
enum class Ink { White, HighlightText, Default };

// The record fields a control fills on Check Work: one, or two for a hidden key box that serves two lines.
struct Fills {
    std::string mymapgsc::*first;
    std::string mymapgsc::*second = nullptr;
};

struct TextBox {
    shell::FieldBox* F::*control;
    const char* name;
    int left, top, width, height;
    const char* text;
    bool hidden;
    const char* accessibleName;
    Fills fills;
};

struct Label {
    QLabel* F::*control;
    const char* name;
    int left, top, width, height;
    const char* caption;
    Ink ink;
    Fills fills;
};

struct Caption {
    int left, top, width, height;
    const char* text;
    Ink ink;
};

struct PickList {
    shell::PickList* F::*control;
    const char* name;
    const char* accessibleName;
    int left, top, width, height;
    Fills fills;
};

struct PickListItems {
    shell::PickList* F::*control;
    std::initializer_list<const char*> items;
};

constexpr int kBox = 615;
constexpr int kBoxHeight = 285;

// clang-format off
inline constexpr TextBox kTextBoxes[] = {
    //  control          name              left   top   width height      text at start                    hidden  accessible name                fills
    {&F::txtMain,        "txtMain",          240,  480,  kBox, kBoxHeight, "main()",                        false, "Main function head",          {&mymapgsc::sMain}},
    {&F::txtAlias,       "txtAlias",        2040,  960,  1455, kBoxHeight, "[\"fire\"]",                    false, "First effect index",          {&mymapgsc::alias}},
    {&F::txtPath,        "txtPath",         4920,  960,  2175, kBoxHeight, "(\"fx/fire/tinybon.efx\");",    false, "First effect file",           {&mymapgsc::pathfx}},
    {&F::txtAliasOne,    "txtAliasOne",     2640, 1320,  855,  kBoxHeight, "\"fire\",",                     false, "First looping effect name",   {&mymapgsc::alias1}},
    {&F::txtX,           "txtX",            3840, 1320,  kBox, kBoxHeight, "16,",                           false, "First effect origin x",       {&mymapgsc::x}},
    {&F::txtY,           "txtY",            4800, 1320,  kBox, kBoxHeight, "24,",                           false, "First effect origin y",       {&mymapgsc::y}},
    {&F::txtZ,           "txtZ",            5760, 1320,  kBox, kBoxHeight, "0",                             false, "First effect origin z",       {&mymapgsc::z}},
    {&F::txtWait,        "txtWait",         6480, 1320,  kBox, kBoxHeight, ",0.6",                          false, "First effect wait time",      {&mymapgsc::waitT}},
    {&F::txtAliasTwo,    "txtAliasTwo",     2040, 1680,  1455, kBoxHeight, "[\"smoke\"]",                   false, "Second effect index",         {&mymapgsc::alias2}},
    {&F::txtPathFx,      "txtPathFx",       4920, 1680,  2175, kBoxHeight, "(\"fx/smoke/ash_smoke.efx\");", false, "Second effect file",          {&mymapgsc::pathfx1}},
    {&F::txtAliasThree,  "txtAliasThree",   2640, 2040,  855,  kBoxHeight, "\"smoke\",",                    false, "Second looping effect name",  {&mymapgsc::alias3}},
    {&F::txtXone,        "txtXone",         3840, 2040,  kBox, kBoxHeight, "16,",                           false, "Second effect origin x",      {&mymapgsc::x1}},
    {&F::txtYtwo,        "txtYtwo",         4800, 2040,  kBox, kBoxHeight, "24,",                           false, "Second effect origin y",      {&mymapgsc::y2}},
    {&F::txtZthree,      "txtZthree",       5760, 2040,  kBox, kBoxHeight, "32",                            false, "Second effect origin z",      {&mymapgsc::z3}},
    {&F::txtWaitFx,      "txtWaitFx",       6480, 2040,  kBox, kBoxHeight, ",0.7",                          false, "Second effect wait time",     {&mymapgsc::waitV}},
    {&F::Text5,          "Text5",           1920, 2640,  kBox, kBoxHeight, "0,",                            false, "Cull fog argument 1",         {&mymapgsc::a}},
    {&F::Text7,          "Text7",           2640, 2640,  kBox, kBoxHeight, "6000,",                         false, "Cull fog argument 2",         {&mymapgsc::b}},
    {&F::Text8,          "Text8",           3360, 2640,  kBox, kBoxHeight, ".32,",                          false, "Cull fog argument 3",         {&mymapgsc::c}},
    {&F::Text9,          "Text9",           4080, 2640,  kBox, kBoxHeight, ".33,",                          false, "Cull fog argument 4",         {&mymapgsc::d}},
    {&F::Text10,         "Text10",          4800, 2640,  kBox, kBoxHeight, ".40,",                          false, "Cull fog argument 5",         {&mymapgsc::e}},
    {&F::Text11,         "Text11",          5520, 2640,  kBox, kBoxHeight, "0",                             false, "Cull fog argument 6",         {&mymapgsc::f}},
    {&F::Text2,          "Text2",           7320,  240,  375,  kBoxHeight, "allies",                        true,  "Allies key",                  {&mymapgsc::attackers, &mymapgsc::allies1}},
    {&F::Text3,          "Text3",           7800,  240,  255,  kBoxHeight, "defenders",                     true,  "Defenders key",               {&mymapgsc::defender1}},
    {&F::Text1,          "Text1",           7440,  600,  255,  kBoxHeight, "attackers",                     true,  "Attackers key",               {&mymapgsc::attackers1}},
    {&F::Text4,          "Text4",           7800,  600,  270,  kBoxHeight, "axis",                          true,  "Axis key",                    {&mymapgsc::defenders, &mymapgsc::axis1}},
    {&F::Text6,          "Text6",           7800,  960,  255,  kBoxHeight, "german",                        true,  "Axis team",                   {&mymapgsc::axis}},
    {&F::txtLayoutImage, "txtLayoutImage",  6000, 7320,  1815, kBoxHeight, "",                              false, "Layout image",                {&mymapgsc::layout1}},
};

inline constexpr Label kLabels[] = {
    //  control      name           left   top width height caption                      ink                  fills
    {&F::lblEffect,  "lblEffect",    960,  960,  975, 255,  "level._effect",              Ink::White,          {&mymapgsc::effect}},
    {&F::lblLoadfx,  "lblLoadfx",   3600,  960, 1215, 255,  "= loadfx",                   Ink::White,          {&mymapgsc::loadfx}},
    {&F::lblMaps,    "lblMaps",      960, 1320, 1575, 255,  "maps\\mp\\_fx::loopfx",      Ink::HighlightText,  {&mymapgsc::maps}},
    {&F::lblEffect1, "lblEffect1",   960, 1680,  975, 255,  "level._effect",              Ink::HighlightText,  {&mymapgsc::effect1}},
    {&F::lblLoadfx1, "lblLoadfx1",  3600, 1680, 1215, 255,  "= loadfx",                   Ink::HighlightText,  {&mymapgsc::loadfx1}},
    {&F::lblMaps1,   "lblMaps1",     960, 2040, 1575, 255,  "maps\\mp\\_fx::loopfx",      Ink::HighlightText,  {&mymapgsc::maps1}},
    {&F::lblScf,     "lblScf",       960, 2640,  855, 255,  "setCullFog",                 Ink::HighlightText,  {&mymapgsc::sCF}},
    {&F::Label3,     "Label3",       960, 3120,  975, 255,  "ambientPlay",                Ink::HighlightText,  {&mymapgsc::mp}},
    {&F::Label15,    "Label15",      960, 3600, 1815, 255,  "maps\\mp\\_load::main();",   Ink::HighlightText,  {&mymapgsc::mMP}},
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

inline constexpr PickList kPickLists[] = {
    //  control         name             accessible name       left   top  width height  fills
    {&F::cboAmbient,    "cboAmbient",    "Ambient sound",      2040, 3120, 1695, 315,   {&mymapgsc::Ambient}},
    {&F::CboAllies,     "CboAllies",     "Allies",             1800, 5400, 1695, 315,   {&mymapgsc::allies}},
    {&F::cboSoldier,    "cboSoldier",    "Soldier types",      1800, 5880, 1695, 315,   {&mymapgsc::soldierT}},
    {&F::cboSoldierV,   "cboSoldierV",   "Soldier variation",  1800, 6360, 1695, 315,   {&mymapgsc::soldierV}},
    {&F::cboDivision,   "cboDivision",   "Soldier division",   1800, 6840, 1695, 315,   {&mymapgsc::division}},
    {&F::cboWeather,    "cboWeather",    "Weather",            1800, 7320, 1695, 315,   {&mymapgsc::weather}},
    {&F::cboGerman,     "cboGerman",     "German soldier",     6000, 5400, 1815, 315,   {&mymapgsc::germanT}},
    {&F::cboG_Sold_Var, "cboG_Sold_Var", "German variation",   6000, 5880, 1815, 315,   {&mymapgsc::germanV}},
    {&F::cboG_Division, "cboG_Division", "German division",    6000, 6360, 1815, 315,   {&mymapgsc::germanD}},
    {&F::cboG_Weather,  "cboG_Weather",  "German weather",     6000, 6840, 1815, 315,   {&mymapgsc::germanW}},
};

// The items Load gives each pick list, in order.
inline const PickListItems kPickListItems[] = {
    {&F::cboAmbient,    {"ambient_mp_berlin", "ambient_mp_brecourt", "ambient_mp_burnville", "ambient_mp_chateau",
                         "ambient_mp_dam", "ambient_mp_factory", "ambient_mp_harbor", "ambient_mp_night",
                         "ambient_mp_ocean", "ambient_mp_pegasusnight", "ambient_mp_powcamp", "ambient_mp_sewer",
                         "ambient_mp_ship", "ambient_mp_snowy", "ambient_mp_staligrad", "ambient_mp_training"}},
    {&F::cboSoldier,    {"american_soldiertype", "british_soldiertype", "russian_soldiertype"}},
    {&F::cboSoldierV,   {"american_soldiervariation", "british_soldiervariation", "russian_soldiervariation"}},
    {&F::cboDivision,   {"commando", "veteran", "airborne", "conscript"}},
    {&F::cboWeather,    {"normal", "winter"}},
    {&F::cboGerman,     {"german_soldiertype"}},
    {&F::cboG_Sold_Var, {"german_soldiervariation"}},
    {&F::cboG_Division, {"waffen", "fallschirmjagercamo", "wehrmacht", "kriegsmarine"}},
    {&F::CboAllies,     {"american", "british", "russian"}},
    {&F::cboG_Weather,  {"normal", "winter"}},
};
// clang-format on

} // namespace mapscript::layout
