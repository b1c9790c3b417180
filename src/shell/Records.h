// The records the windows compose from: each made empty on first need, each kept until the application ends.
#pragma once

#include "arena/Arena.h"
#include "mapscript/mymapgsc.h"
#include "worldspawn/SettingsClass.h"

#include <optional>

namespace shell {

struct Records {
    std::optional<mapscript::mymapgsc> mapScript;
    std::optional<arena::Arena> arena;
    std::optional<worldspawn::SettingsClass> settings;
};

// The record, created with empty fields if there is none yet.
template <class T>
T& take(std::optional<T>& record)
{
    if (!record)
        record.emplace();
    return *record;
}

} // namespace shell
