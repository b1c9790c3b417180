#include "mapscript/MapScriptReader.h"

#include <iterator>
#include <utility>

namespace mapscript {

namespace {

// Every text the template composes puts its own texts in the editable fields: the copy it starts
// from need not carry theirs, which may be megabytes.
mymapgsc withoutEditable(mymapgsc record, const std::vector<Field>& editable)
{
    for (const Field field : editable)
        (record.*field).clear();
    return record;
}

} // namespace

MapScriptReader::MapScriptReader(mymapgsc fixed)
    : MapScriptReader(std::move(fixed), std::vector<Field>(std::begin(kEditableFields), std::end(kEditableFields)))
{}

MapScriptReader::MapScriptReader(mymapgsc fixed, std::vector<Field> editable)
    : fixed_(withoutEditable(std::move(fixed), editable)),
      editable_(std::move(editable)),
      template_(editable_.size(), [this](const std::vector<std::string>& texts) {
          mymapgsc record = fixed_;
          for (std::size_t i = 0; i < editable_.size(); ++i)
              record.*editable_[i] = texts[i];
          return record.sHead();
      })
{}

std::variant<mymapgsc, readback::Mismatch> MapScriptReader::read(std::string_view text) const
{
    auto read = template_.read(text);
    if (auto* mismatch = std::get_if<readback::Mismatch>(&read))
        return std::move(*mismatch);
    auto& texts = std::get<std::vector<std::string>>(read);
    mymapgsc record = fixed_;
    for (std::size_t i = 0; i < editable_.size(); ++i)
        record.*editable_[i] = std::move(texts[i]);
    return record;
}

} // namespace mapscript
