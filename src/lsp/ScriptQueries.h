// The answers to an editor's questions about an open script: completion, hover, go to definition and its outline.
#pragma once

#include "gsc/KnownScripts.h"
#include "lsp/Documents.h"
#include "lsp/ModIndex.h"
#include "lsp/TextLines.h"

#include <nlohmann/json.hpp>

namespace lsp {

class ScriptQueries {
public:
    using Json = nlohmann::json;

    // `index` is the document's mod (null when it is in none); `known` finds the mod's and the stock
    // scripts as the checks do.
    ScriptQueries(const Document& document, const ModIndex* index, gsc::KnownScripts& known);

    // The protocol's CompletionList.
    Json completion(Place at);
    // A Hover, or null where the cursor is on no function that is known.
    Json hover(Place at);
    // A Location, or null.
    Json definition(Place at);
    // DocumentSymbol[]: the file's functions.
    Json symbols();

private:
    // What a function of another script is known as: the mod's file (with its parameters' names and
    // line), or the stock script's count of parameters.
    struct Resolved {
        const FunctionSymbol* symbol = nullptr; // the mod's or this file's
        const ModIndex::Script* script = nullptr;
        int stockParameters = -1;
        bool own = false;
    };
    Resolved resolve(std::string_view path, std::string_view name);
    Json locationOf(const Resolved& resolved);

    const Document& document_;
    const ModIndex* index_;
    gsc::KnownScripts& known_;
    TextLines lines_;
    ScriptSymbols own_;
    std::filesystem::path root_;
};

} // namespace lsp
