// Every problem --check finds in one script file's bytes, in the order of the text: the same for the console and the
// editor.
#pragma once

#include "gsc/Diagnostic.h"
#include "gsc/Game.h"
#include "gsc/GameEvidence.h"
#include "gsc/KnownScripts.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace gsc {

class FileProblems {
public:
    // A byte-order mark first, then the script's syntax errors or, when it has none, the checks against its
    // mod and the stock scripts with the warnings, for the game `said` (for Any, the one the script's own
    // lines name; see ModCheck::all), which is then put in `game`. `file` is where the bytes come from,
    // empty when they have no file.
    static std::vector<Diagnostic> ofScript(std::string_view bytes, const std::filesystem::path& file,
                                            KnownScripts& known, Game said = Game::Any,
                                            std::optional<GameEvidence::Verdict>* game = nullptr,
                                            const GameEvidence::Verdict* folder = nullptr);
    // The game a script's own lines name; nothing for bytes that do not read as a script.
    static std::optional<GameEvidence::Verdict> gameOf(std::string_view bytes, const std::filesystem::path& file,
                                                       KnownScripts& known);
    // The error for a byte-order mark that begins `text`, which is then taken off: editors hide the mark,
    // so the columns of line 1 are counted after it, as the mapper sees them.
    static std::optional<Diagnostic> byteOrderMark(std::string_view& text);
};

} // namespace gsc
