#include "mapscript/OpenedFile.h"

#include "arena/ArenaFileReader.h"
#include "arena/ArenaReader.h"
#include "mapscript/ImportNote.h"
#include "mapscript/MapScriptFields.h"
#include "mapscript/MapScriptReader.h"
#include "mapscript/ScriptImport.h"
#include "text/Ascii.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace mapscript {

namespace {

bool endsWithArena(std::string_view name)
{
    constexpr std::string_view kArena = ".arena";
    if (name.size() < kArena.size())
        return false;
    return std::equal(kArena.begin(), kArena.end(), name.end() - kArena.size(),
                      [](char a, char b) { return a == text::lower(b); });
}

} // namespace

OpenedFile::Read OpenedFile::readArena(std::string_view text)
{
    // The tool's own layout first: its fields may hold what the game's own layout cannot (a quote).
    const std::variant<arena::Arena, diagnostic::Diagnostic> own = arena::ArenaReader().read(text);
    const std::variant<arena::ArenaFile, diagnostic::Diagnostic> any = arena::ArenaFileReader::read(text);
    if (const auto* record = std::get_if<arena::Arena>(&own)) {
        // The game's reader gives where the values stand, for a save in place, when it reads the same.
        const auto* file = std::get_if<arena::ArenaFile>(&any);
        if (file && file->blocks.size() == 1 && file->blocks[0].arena == *record)
            return Arenas{file->blocks};
        arena::ArenaBlock block;
        block.arena = *record;
        block.line = 1;
        return Arenas{{block}};
    }
    if (const auto* file = std::get_if<arena::ArenaFile>(&any))
        return Arenas{file->blocks};
    return std::get<diagnostic::Diagnostic>(any);
}

std::string OpenedFile::refusalText(const diagnostic::Diagnostic& refused)
{
    const std::string line = "line " + std::to_string(refused.position.line);
    switch (refused.code) {
    case diagnostic::Code::ArenaSyntax:
        // The arena file reader points at a line.
        return "it is not an arena file the game can read: " + line + ": " + refused.message;
    case diagnostic::Code::NoMain:
        return "it is not a map script the game can read: " + refused.message;
    default:
        return "it is not a map script the game can read: " + diagnostic::atLineAndColumn(refused);
    }
}

OpenedFile::Read OpenedFile::read(std::string_view text, std::string_view fileName, const mymapgsc& form,
                                  const std::atomic<bool>* stop)
{
    if (endsWithArena(fileName))
        return readArena(text);
    // The tool's own layout first: it gives back every field exactly, whatever it holds.
    std::variant<mymapgsc, diagnostic::Diagnostic> own = MapScriptReader(form).read(text);
    auto* record = std::get_if<mymapgsc>(&own);
    std::optional<std::variant<ScriptImport::Imported, diagnostic::Diagnostic>> any;
    // A head that holds a line break was pasted so into its box, or holds the lines an editor put above
    // main() (an #include, a comment): those are no part of the head, where changing it would take
    // them away, so the file is read as any main script whose main() does not start it.
    bool linesAboveMain = false;
    if (record && record->sMain.find_first_of("\r\n") != std::string::npos) {
        any = ScriptImport::read(text, fileName, form, stop);
        if (const auto* imported = std::get_if<ScriptImport::Imported>(&*any))
            linesAboveMain = std::any_of(
                imported->places.fields.begin(), imported->places.fields.end(),
                [](const ScriptPlaces::FieldPlace& p) { return p.field == &mymapgsc::sMain && p.span.begin > 0; });
    }
    if (record && !linesAboveMain) {
        // As the tool saved it: each field is where the form puts it, and there is nothing else.
        if (ScriptDocument document = ScriptDocument::ofFormLayout(*record); document.text() == text)
            return Script{std::move(*record), ImportNote::of(fileName, std::size(kEditableFields), 0, 0),
                          std::move(document)};
    }
    if (!any)
        any = ScriptImport::read(text, fileName, form, stop);
    auto* imported = std::get_if<ScriptImport::Imported>(&*any);
    // One an editor changed is placed as any main script is, its fields as its statements hold them:
    // the tool's reader may split a respaced statement otherwise (`( 16, 24, 0 )` as an empty x), and
    // composing its fields would put CR LF back in place of an editor's LF.
    if (record && !imported)
        return Script{std::move(*record), {}, std::nullopt};
    if (imported) {
        ScriptDocument document(std::string(text), imported->record, std::move(imported->places));
        return Script{std::move(imported->record), std::move(imported->note), std::move(document)};
    }
    // A file that is no map script may still be an arena file, whatever its name.
    Read arenas = readArena(text);
    if (std::holds_alternative<Arenas>(arenas))
        return arenas;
    return std::get<diagnostic::Diagnostic>(std::move(*any));
}

} // namespace mapscript
