// A script as Check Work composes it, with where each of the form's fields stands in it.
#pragma once

#include "mapscript/Cod2Level.h"
#include "mapscript/MapGscForm.h"
#include "mapscript/mymapgsc.h"

#include <cstddef>
#include <string>
#include <vector>

namespace mapscript {

struct ComposedScript {
    struct FieldSpan {
        form::Field field;
        std::size_t begin;
        std::size_t end;
        // The text holds the value with the file's own punctuation around it, not the field's.
        bool filesPunctuation = false;
    };

    std::string text;
    // The fields the text holds, each once; a field whose statement the text lacks has none.
    std::vector<FieldSpan> spans;

    // A new script: the record's sHead(), every editable field in it; for CoD2, what `cod2` composes of it.
    static ComposedScript of(const mymapgsc& record, const Cod2Level* cod2 = nullptr);

    const FieldSpan* spanOf(form::Field field) const;
};

} // namespace mapscript
