/*
 * Looks a function up by name and walks the tree of all functions, the expression walk running
 * inside the statement walk, each with one stack that empties after every root and so is reused.
 */
#include "gsc/Script.h"

#include "gsc/SameName.h"
#include "gsc/TreeWalk.h"

#include <vector>

namespace gsc {

const Function* Script::function(std::string_view name) const
{
    for (const Function& f : functions)
        if (sameName(f.name, name))
            return &f;
    return nullptr;
}

void Script::forEachStatement(const std::function<void(const Statement&)>& visit) const
{
    std::vector<const Statement*> left;
    for (const Function& f : functions)
        TreeWalk::statements(f.body, left, visit);
}

void Script::forEachExpression(const std::function<void(const Expression&)>& visit) const
{
    std::vector<const Expression*> left;
    forEachStatement([&](const Statement& statement) {
        // The target is walked before the value; a null one visits nothing, so no statement kind
        // needs a check here.
        TreeWalk::expressions(statement.target, left, visit);
        TreeWalk::expressions(statement.expression, left, visit);
    });
}

} // namespace gsc
