#include "mapscript/ImportNote.h"

namespace mapscript {

namespace {

std::string counted(std::size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::string ImportNote::of(std::string_view fileName, std::size_t fields, std::size_t statements, std::size_t functions)
{
    std::string note = std::string(fileName) + ": " + std::to_string(fields) + " of the form's fields "
                       + (fields == 1 ? "is" : "are") + " in this file; ";
    if (statements == 0 && functions == 0)
        return note + "it holds nothing else";
    std::string rest;
    if (statements > 0)
        rest = counted(statements, "statement", "statements");
    if (functions > 0)
        rest += (rest.empty() ? "" : " and ") + counted(functions, "function", "functions");
    const bool one = statements + functions == 1;
    return note + "its other " + rest + (one ? " is kept as it is" : " are kept as they are");
}

} // namespace mapscript
