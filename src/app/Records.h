// The records the windows compose from, owned here so that each outlives its window's closing.
#pragma once

#include "arena/Arena.h"
#include "effects/LevelEffects.h"
#include "mapscript/mymapgsc.h"
#include "shell/RecordSlot.h"
#include "worldspawn/SettingsClass.h"

namespace app {

struct Records {
    shell::RecordSlot<mapscript::mymapgsc> mapScript;
    shell::RecordSlot<arena::Arena> arena;
    shell::RecordSlot<worldspawn::SettingsClass> settings;
    // The level's effects, which the main window's two effect rows begin and the effects window holds whole.
    shell::RecordSlot<effects::LevelEffects> levelEffects;
};

} // namespace app
