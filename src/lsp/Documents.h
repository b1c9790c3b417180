// The scripts an editor holds open: their texts as last sent, and the script paths each one names.
#pragma once

#include "gsc/Game.h"
#include "gsc/KnownScripts.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lsp {

struct Document {
    std::string uri;
    // None for an address that names no local file; such a script knows only itself and the stock scripts.
    std::optional<std::filesystem::path> file;
    std::string text;
    int version = 0;
    // The script paths its calls and #include lines name, as the game compares them (lower case, `\`).
    std::set<std::string, std::less<>> names;
    // The games its last check took it to be for; completion offers their stock scripts and built-ins.
    gsc::Games games = gsc::Games::all();
};

class Documents {
public:
    Document& open(const std::string& uri, std::string text, int version);
    // Null when the editor did not open it.
    Document* find(std::string_view uri);
    const Document* find(std::string_view uri) const;
    void setText(Document& document, std::string text, int version);
    void close(std::string_view uri);

    // The open scripts that name `uri`'s script by a path under their mod's root, by address.
    std::vector<std::string> callersOf(const Document& document, gsc::KnownScripts& known) const;
    // The open script of that file, whose text takes the place of the file's own.
    const std::string* editedText(const std::filesystem::path& file) const;
    const std::map<std::string, Document, std::less<>>& all() const { return byUri_; }

private:
    std::map<std::string, Document, std::less<>> byUri_;
    std::map<std::filesystem::path, std::string> uriByFile_;
};

// The script paths a text names, by `path::` and `#include path;`, as the game compares them: a
// reading of the letters alone, so that a script that does not read names them too.
std::set<std::string, std::less<>> namedPaths(std::string_view text);
// The path a call in a script under `root` names `file` by (`maps\mp\_fx` for root/maps/mp/_fx.gsc), in
// lower case; none when the file is not a .gsc under the root.
std::optional<std::string> callPathOf(const std::filesystem::path& file, const std::filesystem::path& root);

} // namespace lsp
