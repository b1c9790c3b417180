// What a reading that keeps no tree hands on as it goes: each statement and each function once read.
#pragma once

#include "gsc/Function.h"
#include "gsc/Statement.h"

namespace gsc {

class ScriptSink {
public:
    virtual ~ScriptSink() = default;

    // Each statement of a block, once read, with everything it holds but the statements of its own
    // blocks, which were handed on before it (its blocks come empty). Freed as soon as this returns.
    // Handed on even when its function then fails to read, as at a file that ends inside it.
    virtual void statement(const Statement& statement) = 0;
    // Each function, once its body is read; its body comes empty, as above. Freed as soon as this returns.
    virtual void function(const Function& function) = 0;
};

} // namespace gsc
