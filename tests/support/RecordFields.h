// Every field of the map script record by name, to tell which fields of two records differ.
#pragma once

#include "mapscript/mymapgsc.h"

#include <string>

namespace examples {

// The names of the fields whose texts differ, in declaration order; empty when the records are equal.
std::string differences(const mapscript::mymapgsc& got, const mapscript::mymapgsc& want);

} // namespace examples
