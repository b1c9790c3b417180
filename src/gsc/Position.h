// Where a piece of a script stands: the tool's one position in a text.
#pragma once

#include "diagnostic/Position.h"

namespace gsc {

using diagnostic::Position;

} // namespace gsc
