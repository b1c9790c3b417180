/*
 * Runs the parser over a script's text and keeps a flat list of its functions and #include paths.
 * The parser hands each function to a sink, which copies out the name, parameters and position, so
 * the symbols own their strings. Positions are afterwards shifted to count in the text as it was
 * given.
 */
#include "lsp/ScriptSymbols.h"

#include "gsc/Parser.h"
#include "gsc/SameName.h"
#include "gsc/ScriptSink.h"

namespace lsp {

namespace {

class SymbolReading : public gsc::ScriptSink {
public:
    explicit SymbolReading(ScriptSymbols& symbols) : symbols_(symbols) {}
    void statement(const gsc::Statement&) override {}
    void function(const gsc::Function& function) override
    {
        FunctionSymbol symbol{std::string(function.name), {},          function.begin.line, function.begin.column,
                              function.begin.offset,      function.end};
        for (const gsc::Parameter& p : function.parameters)
            symbol.parameters.emplace_back(p.name);
        symbols_.functions.push_back(std::move(symbol));
    }

private:
    ScriptSymbols& symbols_;
};

} // namespace

std::string FunctionSymbol::signature() const
{
    std::string text = name + "(";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += parameters[i];
    }
    return text + ")";
}

ScriptSymbols ScriptSymbols::of(std::string_view text)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const bool marked = text.starts_with(kByteOrderMark);
    if (marked)
        text.remove_prefix(kByteOrderMark.size());
    ScriptSymbols symbols;
    SymbolReading reading(symbols);
    // The sink fills symbols.functions while this call runs; only the includes are taken from the
    // result.
    const gsc::ParseResult read = gsc::Parser::parse(text, reading);
    // The reader counts after the mark; the editor's text holds it, on line 1.
    if (marked)
        for (FunctionSymbol& f : symbols.functions) {
            if (f.line == 1)
                f.column += static_cast<int>(kByteOrderMark.size());
            f.begin += kByteOrderMark.size();
            f.end += kByteOrderMark.size();
        }
    for (const gsc::Include& include : read.script.includes)
        symbols.includes.emplace_back(include.path);
    return symbols;
}

const FunctionSymbol* ScriptSymbols::function(std::string_view name) const
{
    for (const FunctionSymbol& f : functions)
        if (gsc::sameName(f.name, name))
            return &f;
    return nullptr;
}

} // namespace lsp
