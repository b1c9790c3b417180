// An arena file opened at one of its blocks, and the text that saving that block over the file writes.
#pragma once

#include "arena/Arena.h"
#include "diagnostic/Diagnostic.h"

#include <cstddef>
#include <string>
#include <variant>

namespace arena {

class ArenaFileEdit {
public:
    // `text` is the whole file, `block` the index of the block opened in it and `opened` that block's
    // arena as the window shows it.
    ArenaFileEdit(std::string text, std::size_t block, Arena opened);

    // The file with the block's values set to those of `record`: a value that changed is written over
    // the old one where it stands, in its quotes (bare if it was bare and still needs no quotes); a key
    // the block lacks goes before its "}" in the style of the block's other keys. Every other byte stays
    // as it is, so with nothing changed it is the file's own text. A file that the game's reader does
    // not read as it was opened (the tool's own layout with a quote in a field) is one block: it is
    // written whole, as a new file is. A value that no layout of this file can hold (a double quote in
    // a value that needs quotes: it is empty, holds a blank, or starts with a brace or a comment) is
    // refused with an Unwritable diagnostic at the value it replaces (or at the block's "}" for a key
    // the block lacks), its key ("map", "longname" or "gametype") the text found.
    std::variant<std::string, diagnostic::Diagnostic> with(const Arena& record) const;

    // Whether the game's reader finds the block where it was opened, holding the arena it held then.
    bool holdsOpened() const;

    const std::string& text() const { return text_; }
    const Arena& opened() const { return opened_; }
    std::size_t block() const { return block_; }

private:
    diagnostic::Diagnostic unwritable(const std::string& key, std::size_t at) const;

    std::string text_;
    std::size_t block_;
    Arena opened_;
};

} // namespace arena
