// The main window's layout: every setting field, caption and pick list with its place in twips; what
// each holds and fills comes from the form's table by the control's name.
#pragma once

#include "mapscript/MapGscFields.h"
#include "mapscript/mymapgsc.h"

#include <initializer_list>
#include <string>

namespace mapscript::layout {

using F = MapGscFields;

// Text colour of a label on the green form.
enum class Ink { White, HighlightText, Default };

// One box to create. The control pointer names a member of F rather than a widget, so a table of
// these is a compile-time constant and the same rows serve whichever MapGscFields object the
// pointer is applied to. Rows are filled by position and the four measures are plain ints, so two
// swapped columns still compile. Nothing ties name to control either: every row repeats the
// member's spelling by hand, and the two must change together.
struct TextBox {
    shell::FieldBox* F::*control;
    const char* name;
    int left, top, width, height;
};

// A caption with a member of its own in F, so it can still be reached once the form is built. It
// carries no text: name is the key to that, whereas a Caption row brings its words along.
struct Label {
    QLabel* F::*control;
    const char* name;
    int left, top, width, height;
    Ink ink;
};

// With neither member pointer nor name, a row is told apart only by its place. The text cannot
// serve as a key: "Allies" stands both at 1560, 5040 and at 240, 5400, and "X:" at tops 1320 and
// 2040.
struct Caption {
    int left, top, width, height;
    const char* text;
    Ink ink;
};

// The pointer type is what sets this apart from TextBox, whose shape is otherwise the same: a row
// put in the wrong table does not compile.
struct PickList {
    shell::PickList* F::*control;
    const char* name;
    int left, top, width, height;
};

// Joined to a PickList row by control, not by index: the two tables differ in order, CboAllies
// being second in kPickLists and ninth in kPickListItems. The initializer_list only points at its
// strings; their array lives as long as the table that was braced with them, and a copied row
// shares that array instead of owning one.
struct PickListItems {
    shell::PickList* F::*control;
    std::initializer_list<const char*> items;
};

// Width shared by fifteen boxes, 41 pixels at 15 twips each (96 dpi). Text5 to Text11 start 720
// apart, which leaves 105 between neighbours: at 735, Text5 would end at 2655, past the start of
// Text7 at 2640. It also makes txtWait end at 7095, level with txtPath above it (4920 + 2175).
constexpr int kBox = 615;
// Height of every row in kTextBoxes. The effect rows sit 360 apart (960, 1320, 1680, 2040), so 285
// leaves 75 free, and anything over 360 makes one row cover the next.
constexpr int kBoxHeight = 285;

// clang-format off
inline constexpr TextBox kTextBoxes[] = {
    //  control          name              left   top   width height
    {&F::txtMain,        "txtMain",          240,  480,  kBox, kBoxHeight},
    {&F::txtAlias,       "txtAlias",        2040,  960,  1455, kBoxHeight},
    {&F::txtPath,        "txtPath",         4920,  960,  2175, kBoxHeight},
    {&F::txtAliasOne,    "txtAliasOne",     2640, 1320,  855,  kBoxHeight},
    {&F::txtX,           "txtX",            3840, 1320,  kBox, kBoxHeight},
    {&F::txtY,           "txtY",            4800, 1320,  kBox, kBoxHeight},
    {&F::txtZ,           "txtZ",            5760, 1320,  kBox, kBoxHeight},
    {&F::txtWait,        "txtWait",         6480, 1320,  kBox, kBoxHeight},
    {&F::txtAliasTwo,    "txtAliasTwo",     2040, 1680,  1455, kBoxHeight},
    {&F::txtPathFx,      "txtPathFx",       4920, 1680,  2175, kBoxHeight},
    {&F::txtAliasThree,  "txtAliasThree",   2640, 2040,  855,  kBoxHeight},
    {&F::txtXone,        "txtXone",         3840, 2040,  kBox, kBoxHeight},
    {&F::txtYtwo,        "txtYtwo",         4800, 2040,  kBox, kBoxHeight},
    {&F::txtZthree,      "txtZthree",       5760, 2040,  kBox, kBoxHeight},
    {&F::txtWaitFx,      "txtWaitFx",       6480, 2040,  kBox, kBoxHeight},
    {&F::Text5,          "Text5",           1920, 2640,  kBox, kBoxHeight},
    {&F::Text7,          "Text7",           2640, 2640,  kBox, kBoxHeight},
    {&F::Text8,          "Text8",           3360, 2640,  kBox, kBoxHeight},
    {&F::Text9,          "Text9",           4080, 2640,  kBox, kBoxHeight},
    {&F::Text10,         "Text10",          4800, 2640,  kBox, kBoxHeight},
    {&F::Text11,         "Text11",          5520, 2640,  kBox, kBoxHeight},
    {&F::Text2,          "Text2",           7320,  240,  375,  kBoxHeight},
    {&F::Text3,          "Text3",           7800,  240,  255,  kBoxHeight},
    {&F::Text1,          "Text1",           7440,  600,  255,  kBoxHeight},
    {&F::Text4,          "Text4",           7800,  600,  270,  kBoxHeight},
    {&F::Text6,          "Text6",           7800,  960,  255,  kBoxHeight},
    {&F::txtLayoutImage, "txtLayoutImage",  5760, 7320,  2175, kBoxHeight},
};

// Apart from Label15, each label shares its top with the field it stands before and ends 105 short
// of it: lblMaps runs to 960 + 1575 = 2535 and txtAliasOne starts at 2640. Nothing computes that
// gap, so moving or widening one means adjusting the other by hand.
inline constexpr Label kLabels[] = {
    //  control      name           left   top width height  ink
    {&F::lblEffect,  "lblEffect",    960,  960,  975, 255,  Ink::White},
    {&F::lblLoadfx,  "lblLoadfx",   3600,  960, 1215, 255,  Ink::White},
    {&F::lblMaps,    "lblMaps",      960, 1320, 1575, 255,  Ink::HighlightText},
    {&F::lblEffect1, "lblEffect1",   960, 1680,  975, 255,  Ink::HighlightText},
    {&F::lblLoadfx1, "lblLoadfx1",  3600, 1680, 1215, 255,  Ink::HighlightText},
    {&F::lblMaps1,   "lblMaps1",     960, 2040, 1575, 255,  Ink::HighlightText},
    {&F::lblScf,     "lblScf",       960, 2640,  855, 255,  Ink::HighlightText},
    {&F::Label3,     "Label3",       960, 3120,  975, 255,  Ink::HighlightText},
    {&F::Label15,    "Label15",      960, 3600, 1815, 255,  Ink::HighlightText},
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
    { 240, 5880,  1275,  375,   "Soldier types",      Ink::HighlightText},
    { 240, 6360,  1275,  255,   "Soldier Variation",  Ink::HighlightText},
    { 240, 6840,  1275,  255,   "Soldier Division",   Ink::HighlightText},
    { 240, 7320,  1275,  255,   "Weather",            Ink::HighlightText},
    {4440, 5400,  1290,  255,   "German Soldier",     Ink::HighlightText},
    {4440, 5880,  1290,  375,   "German Variation",   Ink::HighlightText},
    {4440, 6360,  1290,  375,   "German Division",    Ink::HighlightText},
    {4440, 6840,  1290,  375,   "German Weather",     Ink::HighlightText},
    {4440, 7320,  1290,  255,   "LayoutImage",        Ink::HighlightText},
};

// cboAmbient pairs with Label3; the others form two columns, at 1560 and 5760, in steps of 480
// from 5400. Each of those shares its top with a kCaptions row, so a moved list needs its caption
// moved too. The right column has four lists, and txtLayoutImage takes its fifth place at 5760,
// 7320.
inline constexpr PickList kPickLists[] = {
    //  control         name             left   top  width height
    {&F::cboAmbient,    "cboAmbient",    2040, 3120, 2400, 315},
    {&F::CboAllies,     "CboAllies",     1560, 5400, 2280, 315},
    {&F::cboSoldier,    "cboSoldier",    1560, 5880, 2280, 315},
    {&F::cboSoldierV,   "cboSoldierV",   1560, 6360, 2280, 315},
    {&F::cboDivision,   "cboDivision",   1560, 6840, 2280, 315},
    {&F::cboWeather,    "cboWeather",    1560, 7320, 2280, 315},
    {&F::cboGerman,     "cboGerman",     5760, 5400, 2175, 315},
    {&F::cboG_Sold_Var, "cboG_Sold_Var", 5760, 5880, 2175, 315},
    {&F::cboG_Division, "cboG_Division", 5760, 6360, 2175, 315},
    {&F::cboG_Weather,  "cboG_Weather",  5760, 6840, 2175, 315},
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
