#include "mapscript/mymapgsc.h"

#include <initializer_list>
#include <string_view>

namespace mapscript {

std::string mymapgsc::sHead() const
{
    // The whole script piece by piece; neighbouring fixed characters are merged into one piece, and
    // every field goes in unchanged. Each setting line reads  game["<game><key>"] = "<value>";
    const std::initializer_list<std::string_view> pieces = {
        sMain, "\r\n{\r\n \r\n ",
        effect, alias, loadfx, pathfx, "\r\n ",
        maps, "(", alias1, " (", x, " ", y, " ", z, ")", waitT, ");\r\n ",
        effect1, alias2, loadfx1, pathfx1, "\r\n ",
        maps1, "(", alias3, " (", x1, " ", y2, " ", z3, ")", waitV, ");\r\n\r\n\r\n ",
        sCF, "(", a, " ", b, " ", c, " ", d, " ", e, " ", f, ");\r\n ",
        mp, " (\"", Ambient, "\");\r\n\r\n\r\n ",
        mMP, "\r\n\r\n\r\n game[\"",
        game, attackers,   "\"] = \"", allies,   "\";\r\n game[\"",
        game, defenders,   "\"] = \"", axis,     "\";\r\n game[\"",
        game, attackers1,  "\"] = \"", allies1,  "\";\r\n game[\"",
        game, defender1,   "\"] = \"", axis1,    "\";\r\n\r\n\r\n game[\"",
        game, soldierT,    "\"] = \"", division, "\";\r\n game[\"",
        game, soldierV,    "\"] = \"", weather,  "\";\r\n game[\"",
        game, germanT,     "\"] = \"", germanD,  "\";\r\n game[\"",
        game, germanV,     "\"] = \"", germanW,  "\";\r\n\r\n game[\"",
        game, layoutimage, "\"] = \"", layout1,  "\";\r\n\r\n\r\n }",
    };

    std::size_t size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    std::string text(size, '\0');
    char* out = text.data();
    // Most pieces are a few characters long: a plain loop beats a library call per piece.
    for (std::string_view piece : pieces)
        for (char c : piece)
            *out++ = c;
    return text;
}

} // namespace mapscript
