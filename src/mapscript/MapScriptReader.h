// Reads a saved map script back into a record, against the script its fixed fields compose.
#pragma once

#include "diagnostic/Diagnostic.h"
#include "mapscript/MapScriptFields.h"
#include "mapscript/mymapgsc.h"
#include "readback/TextTemplate.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mapscript {

class MapScriptReader {
public:
    using Field = mapscript::Field;

    // A script of the main window: `fixed` holds the form's texts, and the editable fields are read back.
    explicit MapScriptReader(mymapgsc fixed);

    // `fixed` holds the texts every script shares (captions, keys); `editable` names the fields a
    // script may set. The fixed pieces come from `fixed.sHead()` with markers in the editable fields.
    // Throws std::invalid_argument for a list that cannot be read back: a field listed twice, one
    // that stands in the script more than once (`game`) or not at all (`pathfx2`), or two listed
    // fields with no fixed text between them.
    MapScriptReader(mymapgsc fixed, std::vector<Field> editable);

    // The script as saved (sHead and one CR LF), also without that last line break or with LF alone
    // between lines. An editable field holds no line break and ends at the first occurrence of the
    // fixed text after it. Gives `fixed` with the editable fields as read, or the first line of
    // `text` that differs from the script.
    std::variant<mymapgsc, diagnostic::Diagnostic> read(std::string_view text) const;

private:
    mymapgsc fixed_;
    std::vector<Field> editable_;
    readback::TextTemplate template_;
};

} // namespace mapscript
