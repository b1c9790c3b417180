// The 32 record fields a mapper edits on the main window, in the order its script holds them.
#pragma once

#include "mapscript/mymapgsc.h"

#include <string>

namespace mapscript {

// Every other field of the record holds the form's fixed text: a label, a hidden key or a part it never writes.
inline constexpr std::string mymapgsc::* kEditableFields[] = {
    &mymapgsc::sMain,
    &mymapgsc::alias,    &mymapgsc::pathfx,
    &mymapgsc::alias1,   &mymapgsc::x,        &mymapgsc::y,        &mymapgsc::z,       &mymapgsc::waitT,
    &mymapgsc::alias2,   &mymapgsc::pathfx1,
    &mymapgsc::alias3,   &mymapgsc::x1,       &mymapgsc::y2,       &mymapgsc::z3,      &mymapgsc::waitV,
    &mymapgsc::a,        &mymapgsc::b,        &mymapgsc::c,        &mymapgsc::d,       &mymapgsc::e,      &mymapgsc::f,
    &mymapgsc::Ambient,
    &mymapgsc::allies,
    &mymapgsc::soldierT, &mymapgsc::division,
    &mymapgsc::soldierV, &mymapgsc::weather,
    &mymapgsc::germanT,  &mymapgsc::germanD,
    &mymapgsc::germanV,  &mymapgsc::germanW,
    &mymapgsc::layout1,
};

} // namespace mapscript
