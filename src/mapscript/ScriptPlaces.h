// Where the form's statements and fields stand in an opened main map script.
#pragma once

#include "mapscript/MapGscForm.h"

#include <cstddef>
#include <vector>

namespace mapscript {

struct ScriptPlaces {
    // A piece of the file: from `begin` up to `end`, byte offsets.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    // A field's value as the file writes it, without the punctuation the form keeps around it.
    struct FieldPlace {
        form::Field field;
        Span span;
    };
    // A statement of the form, its `;` included; `topLevel` when it stands in main()'s own block, not
    // in an `if` or other block inside it; `soleBody` when it is the whole body of an `if`, `else` or
    // loop written without braces, whose place an emptied statement must keep.
    struct StatementPlace {
        form::Statement statement;
        Span span;
        bool topLevel;
        bool soleBody = false;
    };

    std::vector<FieldPlace> fields;
    std::vector<StatementPlace> statements;
    // main()'s block, its braces included.
    Span body;
    // The first statement of main()'s block, where a statement added before all others stands; null offset
    // when the block is empty.
    bool bodyHasStatements = false;
    std::size_t firstStatement = 0;
};

} // namespace mapscript
