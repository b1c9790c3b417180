/*
 * Turns a saved script back into a record by matching it against the text sHead() composes around
 * the editable fields; editable_ sets the order both for the texts put in and for those read back.
 */
#include "mapscript/MapScriptReader.h"

#include <iterator>
#include <utility>

namespace mapscript {

MapScriptReader::MapScriptReader(mymapgsc fixed)
    : MapScriptReader(std::move(fixed), std::vector<Field>(std::begin(kEditableFields), std::end(kEditableFields)))
{}

// Members initialise in declaration order, so fixed_ and editable_ must stay declared before
// template_, whose composer reads both through this.
MapScriptReader::MapScriptReader(mymapgsc fixed, std::vector<Field> editable)
    : fixed_(std::move(fixed)),
      editable_(std::move(editable)),
      template_(editable_.size(), [this](const std::vector<std::string>& texts) {
          mymapgsc record = fixed_;
          for (std::size_t i = 0; i < editable_.size(); ++i)
              record.*editable_[i] = texts[i];
          return record.sHead();
      })
{}

std::variant<mymapgsc, diagnostic::Diagnostic> MapScriptReader::read(std::string_view text) const
{
    auto read = template_.read(text);
    if (auto* mismatch = std::get_if<diagnostic::Diagnostic>(&read))
        return std::move(*mismatch);
    auto& texts = std::get<std::vector<std::string>>(read);
    mymapgsc record = fixed_;
    for (std::size_t i = 0; i < editable_.size(); ++i)
        record.*editable_[i] = std::move(texts[i]);
    return record;
}

} // namespace mapscript
