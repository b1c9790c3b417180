#include "mapscript/ComposedScript.h"

#include "mapscript/MapScriptFields.h"
#include "readback/TextTemplate.h"

#include <algorithm>
#include <iterator>

namespace mapscript {

ComposedScript ComposedScript::of(const mymapgsc& record)
{
    // The fixed pieces come from the composition itself, so the positions follow sHead() whatever it writes.
    // Only the fixed texts are copied: a field may hold megabytes.
    mymapgsc fixed;
    for (const form::Row& row : form::kRows)
        if (!form::editable(row))
            fixed.*row.field = record.*row.field;
    const readback::TextTemplate pieces(std::size(kEditableFields), [&fixed](const std::vector<std::string>& texts) {
        mymapgsc marked = fixed;
        for (std::size_t i = 0; i < texts.size(); ++i)
            marked.*kEditableFields[i] = texts[i];
        return marked.sHead();
    });
    std::vector<std::size_t> lengths;
    for (Field field : kEditableFields)
        lengths.push_back((record.*field).size());
    const std::vector<readback::TextTemplate::Span> spans = pieces.spans(lengths);
    ComposedScript script{record.sHead(), {}};
    for (std::size_t i = 0; i < spans.size(); ++i)
        script.spans.push_back({kEditableFields[i], spans[i].begin, spans[i].end});
    return script;
}

const ComposedScript::FieldSpan* ComposedScript::spanOf(form::Field field) const
{
    const auto found = std::find_if(spans.begin(), spans.end(),
                                    [field](const FieldSpan& s) { return s.field == field; });
    return found == spans.end() ? nullptr : &*found;
}

} // namespace mapscript
