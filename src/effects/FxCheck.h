// The checks of a level's effects script as --check makes them: the reader's, and those of the script
// against its mod's scripts, its effect files among them.
#pragma once

#include "gsc/Diagnostic.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace effects {

class FxCheck {
public:
    // `file` is where the script is or will be saved, whose mod folder its effect files are looked for
    // in; empty for none. In the order of the text.
    static std::vector<gsc::Diagnostic> of(std::string_view text, const std::filesystem::path& file);
};

} // namespace effects
