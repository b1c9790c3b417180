#include "mapscript/ComposedScript.h"

#include "mapscript/MapScriptFields.h"
#include "readback/TextTemplate.h"

#include <algorithm>
#include <iterator>

namespace mapscript {

ComposedScript ComposedScript::of(const mymapgsc& record, const Cod2Level* cod2)
{
    // The fixed pieces come from the composition itself, so the positions follow sHead() whatever it writes.
    // Only the fixed texts are copied: a field may hold megabytes.
    mymapgsc fixed;
    for (const form::Row& row : form::kRows)
        if (!form::editable(row))
            fixed.*row.field = record.*row.field;
    // CoD2 reads no soldier variation and no layout image: its script holds none of those fields.
    std::vector<Field> fields;
    for (Field field : kEditableFields)
        if (!cod2 || !Cod2Level::leavesOut(field))
            fields.push_back(field);
    const readback::TextTemplate pieces(fields.size(), [&](const std::vector<std::string>& texts) {
        mymapgsc marked = fixed;
        for (std::size_t i = 0; i < texts.size(); ++i)
            marked.*fields[i] = texts[i];
        return cod2 ? cod2->compose(marked) : marked.sHead();
    });
    std::vector<std::size_t> lengths;
    for (Field field : fields)
        lengths.push_back((record.*field).size());
    const std::vector<readback::TextTemplate::Span> spans = pieces.spans(lengths);
    ComposedScript script{cod2 ? cod2->compose(record) : record.sHead(), {}};
    for (std::size_t i = 0; i < spans.size(); ++i)
        script.spans.push_back({fields[i], spans[i].begin, spans[i].end});
    return script;
}

const ComposedScript::FieldSpan* ComposedScript::spanOf(form::Field field) const
{
    const auto found = std::find_if(spans.begin(), spans.end(),
                                    [field](const FieldSpan& s) { return s.field == field; });
    return found == spans.end() ? nullptr : &*found;
}

} // namespace mapscript
