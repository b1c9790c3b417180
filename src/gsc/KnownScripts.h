// Every script a check run can look up by the path a call names it by: the mod's own, then the stock ones.
#pragma once

#include "gsc/Builtins.h"
#include "gsc/Game.h"
#include "gsc/ModFiles.h"
#include "gsc/ScriptOutline.h"
#include "gsc/StockScripts.h"

#include <filesystem>
#include <string_view>
#include <utility>

namespace gsc {

// One for a whole check run, so that each script is looked up and read once.
class KnownScripts {
public:
    struct Found {
        // Null when neither the mod nor the games have a script of that path.
        const ScriptOutline* outline = nullptr;
        // The mod's file; empty for a stock script.
        std::filesystem::path file;
    };

    // The mod's root folder above a checked file (see ModFiles::rootOf); empty when there is none.
    std::filesystem::path rootOf(const std::filesystem::path& file) { return mod_.rootOf(file); }
    // A script of the mod below `root` (none when `root` is empty) takes the place of a stock one of the
    // same path, as in the game; a stock one is that of `games`.
    Found find(const std::filesystem::path& root, std::string_view callPath, Games games = Games::all());
    // The games that have a stock script of that path.
    Games stockGamesOf(std::string_view callPath) { return stock_.gamesOf(callPath); }
    Builtins& builtins() { return builtins_; }
    // See ModFiles::readEditedFrom.
    void readEditedFrom(ModFiles::EditedText edited) { mod_.readEditedFrom(std::move(edited)); }
    // Forgets every file and folder of the mods read so far, which an editor may have changed since; the
    // stock scripts, which never change, stay indexed.
    void forgetModFiles(ModFiles::EditedText edited)
    {
        mod_ = ModFiles();
        mod_.readEditedFrom(std::move(edited));
    }

private:
    ModFiles mod_;
    StockScripts stock_;
    Builtins builtins_;
};

} // namespace gsc
