// A mod's scripts below its root, by the path a call names them by, each with its functions: what completion, hover and
// go to definition look in.
#pragma once

#include "lsp/ScriptSymbols.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lsp {

class ModIndex {
public:
    struct Script {
        // As a call writes it, with the letters of the file's names: `maps\mp\_Helper`.
        std::string path;
        std::filesystem::path file;
        ScriptSymbols symbols;
    };

    // Reads every .gsc file below the root (any letter case; links to folders are not followed, so
    // that a link back up is not read again); a file larger than a script can be is left out.
    // A folder of more entries than this is no mod (a workspace opened on a whole disk): the walk stops there.
    explicit ModIndex(std::filesystem::path root);
    static constexpr std::size_t kMostEntries = 200000;

    const std::filesystem::path& root() const { return root_; }
    // By the path as the game compares paths: letters in any case, `/` or `\`.
    const Script* find(std::string_view callPath) const;
    // Sorted by path as the game compares them.
    const std::vector<Script>& scripts() const { return scripts_; }
    // Reads the file again, from `text` (an editor's) or else from the file; a file that is gone leaves
    // the index. A file outside the root, or no script, is passed over.
    void update(const std::filesystem::path& file, const std::string* text);

private:
    std::filesystem::path root_;
    std::vector<Script> scripts_;
};

} // namespace lsp
