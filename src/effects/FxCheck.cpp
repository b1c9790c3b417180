/*
 * Parses the script and stops at the reader's errors; only a script that reads goes on to the mod
 * checks, whose findings are joined with the reader's warnings.
 */
#include "effects/FxCheck.h"

#include "gsc/KnownScripts.h"
#include "gsc/ModCheck.h"
#include "gsc/Parser.h"
#include "gsc/ScriptWarnings.h"

namespace effects {

std::vector<gsc::Diagnostic> FxCheck::of(std::string_view text, const std::filesystem::path& file)
{
    const gsc::ParseResult read = gsc::Parser::parse(text);
    if (!read.errors.empty())
        return read.errors;
    gsc::KnownScripts known;
    return gsc::ScriptWarnings::withReaderWarnings(read, gsc::ModCheck::of(read.script, text, file, known));
}

} // namespace effects
