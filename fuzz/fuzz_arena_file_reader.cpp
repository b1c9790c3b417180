// Fuzz target for the arena file reader: any bytes as a file, against what every read must keep.
#include "arena/ArenaFileEdit.h"
#include "arena/ArenaFileReader.h"
#include "arena/ArenaReader.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Invariant.h"
#include "LineBreaks.h"
#include "ReadBack.h"

using arena::Arena;
using arena::ArenaBlock;
using arena::ArenaFile;
using arena::ArenaFileEdit;
using arena::ArenaFileReader;
using diagnostic::Diagnostic;
using fuzz::check;

namespace {

const arena::ArenaReader kSavedLayout;

// The text's lines split at LF, as an editor counts them: a break at the very end starts no new line,
// and even an empty text has its first line.
std::vector<std::string_view> lfLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find('\n', start)) != std::string_view::npos; start = at + 1)
        lines.push_back(text.substr(start, at - start));
    if (start < text.size() || lines.empty())
        lines.push_back(text.substr(start));
    return lines;
}

std::string folded(std::string_view key)
{
    std::string lower(key);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool sameFields(const Arena& a, const Arena& b)
{
    return a.map == b.map && a.longname == b.longname && a.gametype == b.gametype;
}

void checkBlocks(const ArenaFile& file, const std::vector<std::string_view>& lines)
{
    check(!file.blocks.empty(), "a file read holds a block");
    // Several blocks may open on one line: `{ map "a" } { map "b" }` is a valid file.
    int previous = 1;
    for (const ArenaBlock& block : file.blocks) {
        check(block.line >= previous, "blocks come in the order of their lines");
        check(block.line <= static_cast<int>(lines.size()), "a block's line is in the file");
        check(lines[block.line - 1].find('{') != std::string_view::npos, "a block's line holds its {");
        check(!block.arena.map.empty(), "every block read has a map");
        std::set<std::string> keys;
        for (const std::string& key : block.ignoredKeys) {
            const std::string name = folded(key);
            check(name != "map" && name != "longname" && name != "gametype", "the keys read are not named as ignored");
            check(keys.insert(name).second, "an ignored key is named once");
        }
        previous = block.line;
    }
}

// A block whose fields hold no quote or line break, saved in the tool's own layout, reads back the same,
// by this reader and by the reader of that layout alike.
void checkSavedLayout(const ArenaBlock& block)
{
    for (const std::string* field : {&block.arena.map, &block.arena.longname, &block.arena.gametype})
        if (field->find_first_of("\"\r\n") != std::string::npos)
            return;
    const std::string saved = block.arena.sCompleteString() + "\r\n";
    const auto again = ArenaFileReader::read(saved);
    const auto* file = std::get_if<ArenaFile>(&again);
    check(file && file->blocks.size() == 1, "a block saved in the tool's layout reads as one block");
    check(sameFields(file->blocks[0].arena, block.arena), "a block saved in the tool's layout reads the same fields");
    check(file->blocks[0].line == 1 && file->blocks[0].ignoredKeys.empty(),
          "the tool's layout has one block, no other key");
    const auto exact = kSavedLayout.read(saved);
    const auto* record = std::get_if<Arena>(&exact);
    check(record && sameFields(*record, block.arena), "both readers read the tool's layout alike");
}

// With every LF given a CR, only the values that run over a line break change, and they gain just those CRs.
void checkCrLfForm(const std::variant<ArenaFile, Diagnostic>& read, std::string_view input)
{
    const auto windows = ArenaFileReader::read(examples::withCrLf(input));
    check(read.index() == windows.index(), "the CR LF form reads, or is refused, alike");
    if (const auto* refusal = std::get_if<Diagnostic>(&read)) {
        const Diagnostic& other = std::get<Diagnostic>(windows);
        check(refusal->position.line == other.position.line && refusal->message == other.message,
              "the CR LF form is refused alike");
        return;
    }
    const ArenaFile& file = std::get<ArenaFile>(read);
    const ArenaFile& other = std::get<ArenaFile>(windows);
    check(file.blocks.size() == other.blocks.size(), "the CR LF form has as many blocks");
    for (std::size_t i = 0; i < file.blocks.size(); ++i) {
        const ArenaBlock& a = file.blocks[i];
        const ArenaBlock& b = other.blocks[i];
        const Arena crlf{examples::withCrLf(a.arena.map), examples::withCrLf(a.arena.longname),
                         examples::withCrLf(a.arena.gametype)};
        check(a.line == b.line, "the CR LF form's blocks open on the same lines");
        check(sameFields(crlf, b.arena), "the CR LF form's fields differ by the CRs of their line breaks alone");
        check(a.ignoredKeys.size() == b.ignoredKeys.size(), "the CR LF form names as many ignored keys");
        for (std::size_t k = 0; k < a.ignoredKeys.size(); ++k)
            check(examples::withCrLf(a.ignoredKeys[k]) == b.ignoredKeys[k],
                  "the CR LF form names the same ignored keys");
    }
}

// Saving a block over the file it came from: with nothing changed the file's own bytes; with its values
// changed (a blank in each, so bare ones gain quotes) a file the game reads with that block changed alone.
void checkEditInPlace(const ArenaFile& file, std::string_view input)
{
    for (std::size_t i = 0; i < file.blocks.size(); ++i) {
        const ArenaFileEdit edit(std::string(input), i, file.blocks[i].arena);
        const auto same = edit.with(file.blocks[i].arena);
        check(std::holds_alternative<std::string>(same) && std::get<std::string>(same) == input,
              "a block saved over its file unchanged gives the file's own bytes");
        const Arena changed{file.blocks[i].arena.map + "_2", "a " + file.blocks[i].arena.longname, "dm tdm"};
        const auto with = edit.with(changed);
        if (!std::holds_alternative<std::string>(with)) {
            const bool quoted = changed.map.find('"') != std::string::npos
                                || changed.longname.find('"') != std::string::npos;
            check(quoted, "only a quote in a value stops a block being saved over its file");
            continue;
        }
        const auto again = ArenaFileReader::read(std::get<std::string>(with));
        const auto* edited = std::get_if<ArenaFile>(&again);
        check(edited && edited->blocks.size() == file.blocks.size(), "a block saved over its file keeps the others");
        for (std::size_t k = 0; k < file.blocks.size(); ++k)
            check(sameFields(edited->blocks[k].arena, k == i ? changed : file.blocks[k].arena),
                  "a block saved over its file reads back changed, and the others as they were");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto read = ArenaFileReader::read(input);
    const std::vector<std::string_view> lines = lfLines(input);

    if (const auto* refusal = std::get_if<Diagnostic>(&read)) {
        const int line = refusal->position.line;
        check(line >= 1 && line <= static_cast<int>(lines.size()), "the line refused is in the file");
        check(refusal->position.offset == static_cast<std::size_t>(lines[line - 1].data() - input.data()),
              "a refusal stands at the start of its line");
    } else {
        const ArenaFile& file = std::get<ArenaFile>(read);
        checkBlocks(file, lines);
        for (const ArenaBlock& block : file.blocks)
            checkSavedLayout(block);
        checkEditInPlace(file, input);
    }

    if (input.find('\r') == std::string_view::npos)
        checkCrLfForm(read, input);
    return 0;
}
