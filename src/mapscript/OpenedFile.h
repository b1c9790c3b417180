// What File > Open found in a file: a map script for the form, arena blocks, or why it is neither.
#pragma once

#include "arena/ArenaBlock.h"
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
    // Why the file opens as neither, in plain words, without the file's name.
    struct Refusal {
        std::string reason;
    };
    using Read = std::variant<Script, Arenas, Refusal>;

    // The one place that decides what kind of file was opened. A file named ".arena" is read as an arena
    // file; any other first as the tool's own map script, then as any main map script, then as an arena
    // file, whatever its name. `form` holds the form's fixed texts (labels, hidden keys). A file as the
    // tool saved it is the form's own layout; one an editor changed is placed as any main script is.
    // A read beside the window ends early, refused, once `stop` is set.
    static Read read(std::string_view text, std::string_view fileName, const mymapgsc& form,
                     const std::atomic<bool>* stop = nullptr);

private:
    static Read readArena(std::string_view text);
};

} // namespace mapscript
