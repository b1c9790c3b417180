// A script's functions as an editor shows them: names, parameters and where each is defined.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lsp {

struct FunctionSymbol {
    // As written.
    std::string name;
    std::vector<std::string> parameters;
    // The line and byte column of the name in the text given (a byte-order mark counted), from 1, and
    // the byte offsets of the definition.
    int line = 1;
    int column = 1;
    std::size_t begin = 0;
    std::size_t end = 0;

    // `name(a, b)`.
    std::string signature() const;
};

struct ScriptSymbols {
    std::vector<FunctionSymbol> functions;
    // The #include lines' paths, as written.
    std::vector<std::string> includes;

    // Read from the text without keeping its tree; a script that does not read whole gives the
    // functions read before and after its errors.
    static ScriptSymbols of(std::string_view text);
    // The first function of that name, any letter case; null when there is none.
    const FunctionSymbol* function(std::string_view name) const;
};

} // namespace lsp
