// A mod's own scripts: found below its root folder by the path a call names them by, read once a check run.
#pragma once

#include "gsc/ScriptOutline.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
    struct Folder;
    struct Entry {
        std::filesystem::path path;
        // The name as the game compares names: ASCII letters in lower case.
        std::string name;
        // Found at the first look-up that matches the name, not for every entry listed.
        std::optional<std::filesystem::file_type> type;
        // Listed at the first look into it.
        Folder* folder = nullptr;
    };
    // A folder's entries, listed once, each name found by one look-up however many the folder holds.
    struct Folder {
        // By name, and those of one name in path order, so that of two names differing only in letter
        // case the same one is taken each run.
        std::vector<Entry> entries;
        // The first entry of each name.
        std::unordered_map<std::string_view, std::size_t> firstOf;
    };
    // The folder a root names and each script found below it, by its path as the game compares paths
    // (lower case, `\`).
    struct Root {
        Folder* folder = nullptr;
        std::unordered_map<std::string, Found> scripts;
    };

    Folder& folderAt(const std::filesystem::path& path);
    Folder& folderOf(Entry& entry);
    // The first entry of that name (lower case) and kind; null when there is none.
    Entry* entryNamed(Folder& folder, const std::string& name, std::filesystem::file_type kind);
    const std::filesystem::path* fileOf(Root& root, std::string_view callPath);

    // Each folder's root, by the text of its path.
    std::map<std::filesystem::path::string_type, std::filesystem::path::string_type> roots_;
    // Stable, as entries point at them.
    std::deque<Folder> folders_;
    std::map<std::filesystem::path, Folder*> foldersByPath_;
    std::map<std::filesystem::path, Root> scripts_;
    EditedText edited_;
};

} // namespace gsc
