/*
 * Turns a script's bytes into its list of problems, or into the game its lines point to. Both ways
 * take a leading byte-order mark off the text, let the parser fill a reading, and hand that
 * reading to the mod checks only when the parse gave no errors.
 */
#include "gsc/FileProblems.h"

#include "gsc/ModCheck.h"
#include "gsc/Parser.h"

#include <utility>

namespace gsc {

std::optional<Diagnostic> FileProblems::byteOrderMark(std::string_view& text)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (!text.starts_with(kByteOrderMark))
        return std::nullopt;
    text.remove_prefix(kByteOrderMark.size());
    return Diagnostic{Severity::Error,
                      {1, 1, 0},
                      "the file starts with a UTF-8 byte-order mark (the bytes EF BB BF), which the game does not "
                      "accept: save the file again without it (in the editor's encoding choice, \"UTF-8 without "
                      "BOM\" or \"ANSI\")",
                      {},
                      {},
                      Code::ByteOrderMark,
                      kByteOrderMark.size()};
}

std::vector<Diagnostic> FileProblems::ofScript(std::string_view bytes, const std::filesystem::path& file,
                                               KnownScripts& known, Game said,
                                               std::optional<GameEvidence::Verdict>* game,
                                               const GameEvidence::Verdict* folder)
{
    std::vector<Diagnostic> found;
    std::string_view text = bytes;
    // A mark does not end the check; the text after it is still parsed.
    if (std::optional<Diagnostic> mark = byteOrderMark(text))
        found.push_back(std::move(*mark));
    // Read without keeping the tree: a file of many statements would cost many times its size.
    ModCheck::Reading reading;
    const ParseResult result = Parser::parse(text, reading);
    // Returning here leaves `game` untouched, so the caller still sees what it held before.
    if (!result.errors.empty()) {
        found.insert(found.end(), result.errors.begin(), result.errors.end());
        return found;
    }
    ModCheck::Checked checked = ModCheck::all(reading, result, text, file, known, said, folder);
    for (Diagnostic& d : checked.problems)
        found.push_back(std::move(d));
    if (game)
        *game = std::move(checked.game);
    return found;
}

std::optional<GameEvidence::Verdict> FileProblems::gameOf(std::string_view bytes, const std::filesystem::path& file,
                                                          KnownScripts& known)
{
    std::string_view text = bytes;
    // Called only to move `text` past the mark; the problem it returns is dropped, so a mark alone
    // does not give nullopt.
    byteOrderMark(text);
    ModCheck::Reading reading;
    const ParseResult result = Parser::parse(text, reading);
    if (!result.errors.empty())
        return std::nullopt;
    return ModCheck::gameOf(reading, result, text, file, known);
}

} // namespace gsc
