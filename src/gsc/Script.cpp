#include "gsc/Script.h"

#include "gsc/SameName.h"

namespace gsc {

namespace {

// The parser limits nesting, so these recursions stay shallow.
void visitStatement(const Statement* statement, const std::function<void(const Statement&)>& visit)
{
    if (!statement)
        return;
    visit(*statement);
    visitStatement(statement->init, visit);
    visitStatement(statement->step, visit);
    visitStatement(statement->body, visit);
    visitStatement(statement->otherwise, visit);
    for (const Statement* inner : statement->statements)
        visitStatement(inner, visit);
}

void visitExpression(const Expression* expression, const std::function<void(const Expression&)>& visit)
{
    if (!expression)
        return;
    visit(*expression);
    visitExpression(expression->object, visit);
    visitExpression(expression->index, visit);
    visitExpression(expression->pointer, visit);
    visitExpression(expression->left, visit);
    visitExpression(expression->right, visit);
    for (const Expression* argument : expression->arguments)
        visitExpression(argument, visit);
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
        visitStatement(f.body, visit);
}

void Script::forEachExpression(const std::function<void(const Expression&)>& visit) const
{
    forEachStatement([&visit](const Statement& statement) {
        visitExpression(statement.target, visit);
        visitExpression(statement.expression, visit);
    });
}

} // namespace gsc
