// The games' stock scripts, looked up by the path a call names them by.
#pragma once

#include "gsc/ScriptOutline.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace gsc {

class StockScripts {
public:
    // The functions that any of the games' scripts of that path defines, each with the most parameters a
    // game gives it; null when no game has one. The path in any letter case, with `\` or `/` between its
    // parts. The table is indexed at the first look-up and each script's functions read at its first.
    const ScriptOutline* find(std::string_view path);

private:
    // The table's rows in the order of their paths.
    std::vector<std::uint16_t> byPath_;
    // By the first of the path's rows in byPath_.
    std::map<std::size_t, ScriptOutline> outlines_;
};

} // namespace gsc
