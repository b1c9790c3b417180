// An opened effects script as the document the level's effects edit: the file's own text, with where
// each load and placement stands in it.
#pragma once

#include "effects/LevelEffects.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace effects {

class FxDocument {
public:
    // A piece of the file: from `begin` up to `end`, byte offsets.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    struct LoadPlace {
        Span statement;
        // The whole body of an `if`, `else` or loop written without braces, which keeps a body once it goes.
        bool soleBody = false;
        Span alias;
        Span path;
    };
    struct PlacementPlace {
        Span statement;
        bool soleBody = false;
        // From the statement's start through the call's name: `maps\mp\_fx::loopfx`.
        Span call;
        // The script path as written before `::`, empty for none.
        std::string path;
        Span alias;
        std::optional<Span> origin;
        std::optional<Span> delay;
        std::optional<Span> secondPoint;
    };
    // Where a row added to a file that has none of its kind goes: after the last load, or before the
    // first placement, or first in main()'s block.
    struct Places {
        std::vector<LoadPlace> loads;
        std::vector<PlacementPlace> placements;
        // Just past the `{` of main()'s block.
        std::size_t mainBody = 0;
    };

    // `opened` holds the rows as the file gave them, each with the index of its place in `places`.
    FxDocument(std::string text, LevelEffects opened, Places places);

    // The rows as the file gave them.
    const LevelEffects& opened() const { return opened_; }
    const std::string& text() const { return text_; }

    // The file with the level's effects put in: with nothing changed, the file as it was; a changed row
    // changes its own statement only (the values that changed, or the whole statement when a value is
    // added or taken away, or a loop becomes a one-shot); a removed row's statement goes, with its line
    // when it stands alone on one; a new row, or one moved before a row that stood before it, is added
    // on a line of its own after the statement of the row before it (or before that of the row after
    // it), in that line's indentation, passing over a row that is the whole body of an `if` or loop.
    // Every other byte stays.
    std::string compose(const LevelEffects& effects) const;

private:
    std::string text_;
    LevelEffects opened_;
    Places places_;
};

} // namespace effects
