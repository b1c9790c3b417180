/*
 * Builds the short label by which a note names a statement or function. Calls, assignments and
 * counters are labelled from their source text or parsed names, and the other kinds from a keyword
 * table. The offsets in a statement index into the source passed along with it, so both must come
 * from the same text.
 */
#include "mapscript/StatementLabel.h"

#include "text/Ascii.h"

namespace mapscript {

namespace {

using gsc::Expression;
using gsc::ExpressionKind;
using gsc::StatementKind;

struct KindLabel {
    StatementKind kind;
    std::string_view label;
};

// The statements a note names by their keyword.
// clang-format off
constexpr KindLabel kKindLabels[] = {
    {StatementKind::If,               "if"},
    {StatementKind::While,            "while"},
    {StatementKind::DoWhile,          "do"},
    {StatementKind::For,              "for"},
    {StatementKind::Switch,           "switch"},
    {StatementKind::Case,             "case"},
    {StatementKind::Default,          "default"},
    {StatementKind::Break,            "break"},
    {StatementKind::Continue,         "continue"},
    {StatementKind::Return,           "return"},
    {StatementKind::Wait,             "wait"},
    {StatementKind::WaitTillFrameEnd, "waittillframeend"},
    {StatementKind::Breakpoint,       "breakpoint"},
    {StatementKind::Block,            "{ }"},
    {StatementKind::DeveloperBlock,   "/# #/"},
    {StatementKind::Empty,            ";"},
};
// clang-format on

// The expression as written, each run of blanks shown as one space, so the note stays on one line.
std::string written(const Expression& e, std::string_view source)
{
    // Blanks inside string literals shrink too: two spaces between the quotes of a key show as
    // one, so the label is for reading and not for searching the file.
    std::string text;
    for (char c : source.substr(e.begin.offset, e.end - e.begin.offset)) {
        if (!text::isBlank(c))
            text += c;
        else if (text.empty() || text.back() != ' ')
            text += ' ';
    }
    return text;
}

std::string callLabel(const Expression& call, std::string_view source)
{
    // A call through a pointer has no name to show, so its target expression stands in double
    // brackets instead.
    if (call.pointer)
        return "[[" + written(*call.pointer, source) + "]]";
    std::string label(call.path);
    if (!label.empty())
        label += "::";
    return label.append(call.text);
}

} // namespace

std::string StatementLabel::of(const gsc::Statement& statement, std::string_view source)
{
    switch (statement.kind) {
    case StatementKind::Call:
        return callLabel(*statement.expression, source);
    case StatementKind::Assignment:
        // `level._effect["a"] = loadfx("x");` gives `loadfx`, while `game["hint"] = "x";` gives
        // `game["hint"]`.
        if (statement.expression->kind == ExpressionKind::Call)
            return callLabel(*statement.expression, source);
        return written(*statement.target, source);
    case StatementKind::Increment:
    case StatementKind::Decrement:
        return written(*statement.target, source) + std::string(statement.text);
    default:
        break;
    }
    for (const KindLabel& k : kKindLabels)
        if (k.kind == statement.kind)
            return std::string(k.label);
    // Reached by a kind with neither a case above nor a row in the table; its label is empty.
    return {};
}

std::string StatementLabel::of(const gsc::Function& function)
{
    std::string label = "function " + std::string(function.name) + "(";
    // The separator goes before each parameter but the first, so a function without parameters
    // gives `function main()`.
    for (std::size_t i = 0; i < function.parameters.size(); ++i)
        label.append(i > 0 ? ", " : "").append(function.parameters[i].name);
    return label + ")";
}

} // namespace mapscript
