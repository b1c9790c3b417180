// What File > Open found in a file: a map script for the form, arena blocks, or why it is neither.
#pragma once

#include "arena/ArenaBlock.h"
#include "diagnostic/Diagnostic.h"
#include "mapscript/ScriptDocument.h"
#include "mapscript/mymapgsc.h"

#include <atomic>
#include <optional>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mapscript {

class OpenedFile {
public:
    // A map script, its fields as the form holds them, and the file as the document the window edits
    // in place, with the line that says what the form shows of it. A file of the tool's own layout
    // that the script reader refuses has no document: the form composes it whole.
    struct Script {
        mymapgsc record;
        std::string note;
        std::optional<ScriptDocument> document;
    };
    // One or more blocks of an arena file, in file order.
    struct Arenas {
        std::vector<arena::ArenaBlock> blocks;
    };
    // Or why the file opens as neither: the arena file reader's refusal, or the script reader's.
    using Read = std::variant<Script, Arenas, diagnostic::Diagnostic>;

    // The one place that decides what kind of file was opened. A file named ".arena" is read as an arena
    // file; any other first as the tool's own map script, then as any main map script, then as an arena
    // file, whatever its name. `form` holds the form's fixed texts (labels, hidden keys). A file as the
    // tool saved it is the form's own layout; one an editor changed is placed as any main script is.
    // A read beside the window ends early, refused, once `stop` is set.
    static Read read(std::string_view text, std::string_view fileName, const mymapgsc& form,
                     const std::atomic<bool>* stop = nullptr);

    // Why the file does not open, in plain words, with the place of the problem and without the file's
    // name: "it is not a map script the game can read: line 12, column 5: <the reader's message>".
    static std::string refusalText(const diagnostic::Diagnostic& refused);

private:
    static Read readArena(std::string_view text);
};

} // namespace mapscript
