// The map script of a main window opened and left untouched: its record and its 31 lines.
#pragma once

#include "mapscript/mymapgsc.h"

#include <string>
#include <vector>

namespace examples {

// The texts the main window's labels and hidden key boxes always give, and the "layoutimage" key it
// writes itself; every other field empty.
mapscript::mymapgsc windowFixedTexts();

// Every field but game, pathfx2 and pathgx3 as the main window fills them when nothing was changed.
mapscript::mymapgsc untouchedWindowRecord();

// The untouched window with every pick list used as a mapper picks them, and a layout image.
mapscript::mymapgsc pickListsUsedRecord();

// The 31 lines that record composes, without line breaks.
const std::vector<std::string>& untouchedWindowLines();

// Lines joined with CR LF between them and none after the last.
std::string joinLines(const std::vector<std::string>& lines);

// The 546-character script of the untouched window.
std::string untouchedWindowScript();

} // namespace examples
