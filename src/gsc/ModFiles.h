// A mod's own scripts: found below its root folder by the path a call names them by, read once a check run.
#pragma once

#include "gsc/ScriptOutline.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gsc {

class ModFiles {
public:
    // The nearest folder, from the file's own upwards, that holds a `maps` folder (any letter case);
    // empty when none does.
    std::filesystem::path rootOf(const std::filesystem::path& file);

    struct Found {
        std::filesystem::path file;
        ScriptOutline outline;
    };
    // `maps\mp\_fx` (or `maps/mp/_fx`) is root/maps/mp/_fx.gsc, each part and the extension in any
    // letter case; null when there is no such file. A file that cannot be read, or does not read as a
    // script, gives an incomplete outline.
    const Found* find(const std::filesystem::path& root, std::string_view callPath);

    // An editor's text of a file, which takes the place of the file's own bytes; null for a file the
    // editor does not hold. Files are named as find() finds them: the root joined with each entry's name.
    using EditedText = std::function<const std::string*(const std::filesystem::path& file)>;
    void readEditedFrom(EditedText edited) { edited_ = std::move(edited); }

private:
    const std::vector<std::filesystem::path>& entriesOf(const std::filesystem::path& folder);
    std::optional<std::filesystem::path> fileOf(const std::filesystem::path& root, std::string_view callPath);

    std::map<std::filesystem::path, std::filesystem::path> roots_;
    std::map<std::filesystem::path, std::vector<std::filesystem::path>> entries_;
    // By root and path as the game compares paths (lower case, `\`).
    std::map<std::pair<std::filesystem::path, std::string>, std::optional<Found>> scripts_;
    EditedText edited_;
};

} // namespace gsc
