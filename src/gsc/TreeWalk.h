// Walks the statements of a block, or the expressions of a value, in the order written, with a stack of its own.
#pragma once

#include "gsc/Expression.h"
#include "gsc/Statement.h"

#include <vector>

namespace gsc {

// A chain such as `a.b.b...` or `1+1+1...` makes a tree as deep as the chain is long, and an else-if
// chain one as deep as its branches: the walk keeps what is left to visit in `left`, kept by the caller
// so that its room is reused, and no depth of tree can overflow the thread's stack. Each node is
// visited before the nodes it holds.
class TreeWalk {
public:
    template <class Visit>
    static void statements(const Statement* root, std::vector<const Statement*>& left, Visit&& visit)
    {
        left.push_back(root);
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

    // A left-out argument, as in f(, x), is null and visits nothing.
    template <class Visit>
    static void expressions(const Expression* root, std::vector<const Expression*>& left, Visit&& visit)
    {
        left.push_back(root);
        while (!left.empty()) {
            const Expression* expression = left.back();
            left.pop_back();
            if (!expression)
                continue;
            visit(*expression);
            for (auto argument = expression->arguments.rbegin(); argument != expression->arguments.rend(); ++argument)
                left.push_back(*argument);
            left.insert(left.end(), {expression->right, expression->left, expression->pointer, expression->index,
                                     expression->object});
        }
    }
};

} // namespace gsc
