/*
 * Reads through a template built from the record's own composer, so the layout is written down
 * once; the order map, longname, gametype must be the same where texts go in and come out.
 */
#include "arena/ArenaReader.h"

#include <string>
#include <utility>
#include <vector>

namespace arena {

ArenaReader::ArenaReader()
    : template_(3, [](const std::vector<std::string>& texts) {
          return Arena{texts[0], texts[1], texts[2]}.sCompleteString();
      })
{}

std::variant<Arena, diagnostic::Diagnostic> ArenaReader::read(std::string_view text) const
{
    auto read = template_.read(text);
    if (auto* mismatch = std::get_if<diagnostic::Diagnostic>(&read))
        return std::move(*mismatch);
    auto& texts = std::get<std::vector<std::string>>(read);
    return Arena{std::move(texts[0]), std::move(texts[1]), std::move(texts[2])};
}

} // namespace arena
