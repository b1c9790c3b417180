/*
 * Turns four counts into one sentence: the fields found, then a list of the non-zero remaining
 * counts, with nouns and verbs agreeing in number.
 */
#include "mapscript/ImportNote.h"

#include <vector>

namespace mapscript {

namespace {

std::string counted(std::size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::string ImportNote::of(std::string_view fileName, std::size_t fields, std::size_t statements, std::size_t functions,
                           std::size_t lines)
{
    std::string note = std::string(fileName) + ": " + std::to_string(fields) + " of the form's fields "
                       + (fields == 1 ? "is" : "are") + " in this file; ";
    std::vector<std::string> parts;
    if (statements > 0)
        parts.push_back(counted(statements, "statement", "statements"));
    if (functions > 0)
        parts.push_back(counted(functions, "function", "functions"));
    if (lines > 0)
        parts.push_back(counted(lines, "#include line", "#include lines"));
    if (parts.empty())
        return note + "it holds nothing else";
    // The early return above guarantees a first part for front() to read.
    std::string rest = parts.front();
    // Only the last part is joined with " and ": counts 24, 13 and 2 give "24 statements, 13
    // functions and 2 #include lines".
    for (std::size_t i = 1; i < parts.size(); ++i)
        rest += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
    // The verb follows the sum, not the number of parts: one statement plus one function make 2,
    // so "are".
    const bool one = statements + functions + lines == 1;
    return note + "its other " + rest + (one ? " is kept as it is" : " are kept as they are");
}

} // namespace mapscript
