// The script language's problems are the tool's one shape of a problem.
#pragma once

#include "diagnostic/Diagnostic.h"
#include "gsc/Position.h"

namespace gsc {

using diagnostic::Code;
using diagnostic::Diagnostic;
using diagnostic::Severity;

} // namespace gsc
