#include "gsc/Script.h"

#include "gsc/SameName.h"

#include <vector>

namespace gsc {

namespace {

// A chain such as `a.b.b...` or `1+1+1...` makes a tree as deep as the chain is long, and an else-if
// chain one as deep as its branches: the walks keep their own stack of what is left to visit, so that
// no depth of tree can overflow the thread's stack.
void visitStatements(const Statement* root, const std::function<void(const Statement&)>& visit)
{
    std::vector<const Statement*> left = {root};
    while (!left.empty()) {
        const Statement* statement = left.back();
        left.pop_back();
        if (!statement)
            continue;
        visit(*statement);
        // Pushed last first, so that they are visited in the order written.
        for (auto inner = statement->statements.rbegin(); inner != statement->statements.rend(); ++inner)
            left.push_back(*inner);
        left.insert(left.end(), {statement->otherwise, statement->body, statement->step, statement->init});
    }
}

void visitExpressions(std::vector<const Expression*>& left, const std::function<void(const Expression&)>& visit)
{
    while (!left.empty()) {
        const Expression* expression = left.back();
        left.pop_back();
        if (!expression)
            continue;
        visit(*expression);
        for (auto argument = expression->arguments.rbegin(); argument != expression->arguments.rend(); ++argument)
            left.push_back(*argument);
        left.insert(left.end(),
                    {expression->right, expression->left, expression->pointer, expression->index, expression->object});
    }
}

} // namespace

const Function* Script::function(std::string_view name) const
{
    for (const Function& f : functions)
        if (sameName(f.name, name))
            return &f;
    return nullptr;
}

void Script::forEachStatement(const std::function<void(const Statement&)>& visit) const
{
    for (const Function& f : functions)
        visitStatements(f.body, visit);
}

void Script::forEachExpression(const std::function<void(const Expression&)>& visit) const
{
    std::vector<const Expression*> left;
    forEachStatement([&](const Statement& statement) {
        left.insert(left.end(), {statement.expression, statement.target});
        visitExpressions(left, visit);
    });
}

} // namespace gsc
