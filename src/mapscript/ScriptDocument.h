// An opened main map script as the document the main window edits: the file's own text, with the
// form's fields put in their places.
#pragma once

#include "mapscript/ComposedScript.h"
#include "mapscript/ScriptPlaces.h"
#include "mapscript/ScriptSpacing.h"
#include "mapscript/mymapgsc.h"

#include <string>
#include <vector>

namespace mapscript {

class ScriptDocument {
public:
    // `opened` holds the fields as the file gave them, `places` where they stand in `text`.
    ScriptDocument(std::string text, mymapgsc opened, ScriptPlaces places);

    // A file of the form's own layout, byte for byte the script of `opened` and one CR LF: each field
    // stands where the form composes it, so nothing of it needs reading again.
    static ScriptDocument ofFormLayout(mymapgsc opened);

    // The file's text with each field that differs from the opened one put in its place, the
    // punctuation the form keeps around a value left to the file; every other byte stays. A statement
    // whose fields were all emptied goes, with its line when it stands alone on one; the whole body of
    // an `if` or loop written without braces becomes `{}`. A statement the
    // file lacks, once one of its fields is filled, is added as the form writes it, inside main()
    // after the nearest of the form's statements before it that stands in main()'s own block (or
    // first in the block), in that line's indentation, the file's line breaks and the blanks the file
    // writes before a call's "(" and around a "=". With nothing
    // changed, the text is the file as it was.
    ComposedScript compose(const mymapgsc& record) const;

    const std::string& text() const { return text_; }

private:
    struct Edit;

    // The form's lines of the record and the file's CR LF, without the lines of the statements emptied.
    ComposedScript composeFormLayout(const mymapgsc& record) const;
    Edit removal(const ScriptPlaces::StatementPlace& statement) const;
    // The statement as `composed` writes it, after `anchor`, or first in main()'s block without one.
    Edit insertion(const ComposedScript& composed, form::Statement statement,
                   const ScriptPlaces::StatementPlace* anchor) const;
    const ScriptPlaces::StatementPlace* placeOf(form::Statement statement) const;
    const ScriptPlaces::FieldPlace* placeOf(form::Field field) const;

    std::string text_;
    mymapgsc opened_;
    ScriptPlaces places_;
    ScriptSpacing spacing_;
    // The file's own line break: CR LF or LF, as its first line ends.
    std::string lineBreak_;
    bool formLayout_ = false;
};

} // namespace mapscript
