// The map script record's fields as tables: every field with its name, and the fields a mapper edits in
// the main window, which a saved script is read back into.
#pragma once

#include "mapscript/mymapgsc.h"

#include <string>

namespace mapscript {

using Field = std::string mymapgsc::*;

struct NamedField {
    const char* name;
    Field field;
};

// All 52, in declaration order.
// clang-format off
inline constexpr NamedField kAllFields[] = {
    {"game",        &mymapgsc::game},
    {"sMain",       &mymapgsc::sMain},
    {"soldierT",    &mymapgsc::soldierT},
    {"soldierV",    &mymapgsc::soldierV},
    {"weather",     &mymapgsc::weather},
    {"division",    &mymapgsc::division},
    {"allies",      &mymapgsc::allies},
    {"axis",        &mymapgsc::axis},
    {"attackers",   &mymapgsc::attackers},
    {"defenders",   &mymapgsc::defenders},
    {"attackers1",  &mymapgsc::attackers1},
    {"defender1",   &mymapgsc::defender1},
    {"axis1",       &mymapgsc::axis1},
    {"allies1",     &mymapgsc::allies1},
    {"Ambient",     &mymapgsc::Ambient},
    {"germanT",     &mymapgsc::germanT},
    {"germanV",     &mymapgsc::germanV},
    {"germanW",     &mymapgsc::germanW},
    {"germanD",     &mymapgsc::germanD},
    {"layoutimage", &mymapgsc::layoutimage},
    {"layout1",     &mymapgsc::layout1},
    {"pathfx",      &mymapgsc::pathfx},
    {"pathfx1",     &mymapgsc::pathfx1},
    {"pathfx2",     &mymapgsc::pathfx2},
    {"pathgx3",     &mymapgsc::pathgx3},
    {"alias",       &mymapgsc::alias},
    {"alias1",      &mymapgsc::alias1},
    {"alias2",      &mymapgsc::alias2},
    {"alias3",      &mymapgsc::alias3},
    {"effect",      &mymapgsc::effect},
    {"effect1",     &mymapgsc::effect1},
    {"loadfx",      &mymapgsc::loadfx},
    {"loadfx1",     &mymapgsc::loadfx1},
    {"maps",        &mymapgsc::maps},
    {"maps1",       &mymapgsc::maps1},
    {"waitT",       &mymapgsc::waitT},
    {"waitV",       &mymapgsc::waitV},
    {"x",           &mymapgsc::x},
    {"x1",          &mymapgsc::x1},
    {"y",           &mymapgsc::y},
    {"y2",          &mymapgsc::y2},
    {"z",           &mymapgsc::z},
    {"z3",          &mymapgsc::z3},
    {"sCF",         &mymapgsc::sCF},
    {"mp",          &mymapgsc::mp},
    {"mMP",         &mymapgsc::mMP},
    {"a",           &mymapgsc::a},
    {"b",           &mymapgsc::b},
    {"c",           &mymapgsc::c},
    {"d",           &mymapgsc::d},
    {"e",           &mymapgsc::e},
    {"f",           &mymapgsc::f},
};

// The 32 the main window's text boxes and pick lists fill, in declaration order; the others are the
// form's captions, its hidden keys, and the fields it never fills.
inline constexpr Field kEditableFields[] = {
    &mymapgsc::sMain,
    &mymapgsc::soldierT,
    &mymapgsc::soldierV,
    &mymapgsc::weather,
    &mymapgsc::division,
    &mymapgsc::allies,
    &mymapgsc::Ambient,
    &mymapgsc::germanT,
    &mymapgsc::germanV,
    &mymapgsc::germanW,
    &mymapgsc::germanD,
    &mymapgsc::layout1,
    &mymapgsc::pathfx,
    &mymapgsc::pathfx1,
    &mymapgsc::alias,
    &mymapgsc::alias1,
    &mymapgsc::alias2,
    &mymapgsc::alias3,
    &mymapgsc::waitT,
    &mymapgsc::waitV,
    &mymapgsc::x,
    &mymapgsc::x1,
    &mymapgsc::y,
    &mymapgsc::y2,
    &mymapgsc::z,
    &mymapgsc::z3,
    &mymapgsc::a,
    &mymapgsc::b,
    &mymapgsc::c,
    &mymapgsc::d,
    &mymapgsc::e,
    &mymapgsc::f,
};
// clang-format on

} // namespace mapscript
