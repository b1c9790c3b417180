#include "arena/ArenaFileEdit.h"

#include "arena/ArenaFileReader.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace arena {

namespace {

// What the game's reader would take for something other than a bare value's start or its whole.
bool needsQuotes(std::string_view value)
{
    if (value.empty() || value.find_first_of(" \t\r\n") != std::string_view::npos)
        return true;
    return value.front() == '"' || value.front() == '{' || value.front() == '}' || value.starts_with("//")
           || value.starts_with("/*");
}

// One stretch of the file's text and what takes its place.
struct Replacement {
    std::size_t begin;
    std::size_t end;
    std::string text;
};

struct Key {
    const char* name;
    std::string Arena::*value;
    std::optional<ArenaBlock::Place> ArenaBlock::*place;
};

constexpr Key kKeys[] = {
    {"map", &Arena::map, &ArenaBlock::mapAt},
    {"longname", &Arena::longname, &ArenaBlock::longnameAt},
    {"gametype", &Arena::gametype, &ArenaBlock::gametypeAt},
};

class BlockEdit {
public:
    BlockEdit(std::string_view text, const ArenaBlock& block) : text_(text), block_(block) {}

    // The value written where the old one stood, quoted as that one was where it may be.
    std::optional<std::string> over(const ArenaBlock::Place& place, const std::string& value) const
    {
        const bool wasBare = text_[place.value] != '"';
        const bool blankAfter = place.end >= text_.size() || ArenaFileReader::isArenaBlank(text_[place.end]);
        const bool quoted = needsQuotes(value) || (!wasBare && value.find('"') == std::string::npos) || !blankAfter;
        return written(value, quoted);
    }

    // The key and its value as a new line before the block's "}", or before the "}" on its line.
    std::optional<std::string> added(const char* key, const std::string& value) const
    {
        // In quotes, as the tool writes a value, unless a quote inside it can stand only in a bare value.
        std::optional<std::string> written = this->written(value,
                                                           needsQuotes(value) || value.find('"') == std::string::npos);
        if (!written)
            return std::nullopt;
        if (onOwnLine())
            return indent() + key + separator() + *written + lineEnd();
        const bool blankBefore = ArenaFileReader::isArenaBlank(text_[block_.closeAt - 1]);
        return (blankBefore ? "" : " ") + std::string(key) + " " + *written + " ";
    }

    // Where an added key goes: the start of the "}" line when the brace stands alone on it.
    std::size_t insertAt() const { return onOwnLine() ? lineStart(block_.closeAt) : block_.closeAt; }

private:
    static std::optional<std::string> written(const std::string& value, bool quoted)
    {
        if (!quoted)
            return value;
        if (value.find('"') != std::string::npos)
            return std::nullopt;
        return '"' + value + '"';
    }

    std::size_t lineStart(std::size_t at) const
    {
        const std::size_t lf = text_.rfind('\n', at == 0 ? 0 : at - 1);
        return lf == std::string_view::npos || lf >= at ? 0 : lf + 1;
    }

    bool onOwnLine() const
    {
        const std::size_t start = lineStart(block_.closeAt);
        const std::string_view before = text_.substr(start, block_.closeAt - start);
        return start > 0 && before.find_first_not_of(" \t") == std::string_view::npos;
    }

    // The blanks before the map key on its line, if it starts its line.
    std::string indent() const
    {
        const std::size_t key = block_.mapAt->key;
        const std::size_t start = lineStart(key);
        const std::string_view before = text_.substr(start, key - start);
        return before.find_first_not_of(" \t") == std::string_view::npos ? std::string(before) : "\t";
    }

    // The blanks between a key and its value, taken from the keys of the same length first.
    std::string separator() const
    {
        for (const auto* place : {&block_.longnameAt, &block_.gametypeAt, &block_.mapAt}) {
            if (!*place)
                continue;
            std::size_t start = (*place)->value;
            while (start > (*place)->key && (text_[start - 1] == ' ' || text_[start - 1] == '\t'))
                --start;
            if (start < (*place)->value)
                return std::string(text_.substr(start, (*place)->value - start));
        }
        return " ";
    }

    std::string lineEnd() const
    {
        const std::size_t lf = text_.rfind('\n', block_.closeAt);
        return lf > 0 && lf != std::string_view::npos && text_[lf - 1] == '\r' ? "\r\n" : "\n";
    }

    std::string_view text_;
    const ArenaBlock& block_;
};

} // namespace

ArenaFileEdit::ArenaFileEdit(std::string text, std::size_t block, Arena opened)
    : text_(std::move(text)), block_(block), opened_(std::move(opened))
{}

bool ArenaFileEdit::holdsOpened() const
{
    const auto read = ArenaFileReader::read(text_);
    const auto* file = std::get_if<ArenaFile>(&read);
    return file && block_ < file->blocks.size() && file->blocks[block_].arena == opened_;
}

diagnostic::Diagnostic ArenaFileEdit::unwritable(const std::string& key, std::size_t at) const
{
    diagnostic::Position position{1, 1, at};
    for (std::size_t i = 0; i < at && i < text_.size(); ++i) {
        position.column = text_[i] == '\n' ? 1 : position.column + 1;
        position.line += text_[i] == '\n' ? 1 : 0;
    }
    return {diagnostic::Severity::Error,
            position,
            "the value of " + key
                + " holds a double quote where the file needs quotes around it, and a value "
                  "in quotes ends at its next quote",
            {},
            key,
            diagnostic::Code::Unwritable};
}

std::variant<std::string, diagnostic::Diagnostic> ArenaFileEdit::with(const Arena& record) const
{
    if (record == opened_)
        return text_;
    const auto read = ArenaFileReader::read(text_);
    const auto* file = std::get_if<ArenaFile>(&read);
    if (!file || block_ >= file->blocks.size() || !(file->blocks[block_].arena == opened_))
        return record.sCompleteString() + "\r\n";
    const ArenaBlock& block = file->blocks[block_];
    const BlockEdit edit(text_, block);
    std::vector<Replacement> replacements;
    std::string added;
    for (const Key& key : kKeys) {
        const std::string& value = record.*key.value;
        const std::optional<ArenaBlock::Place>& place = block.*key.place;
        if (value == block.arena.*key.value)
            continue;
        const std::optional<std::string> text = place ? edit.over(*place, value) : edit.added(key.name, value);
        if (!text)
            return unwritable(key.name, place ? place->value : edit.insertAt());
        if (place)
            replacements.push_back({place->value, place->end, *text});
        else
            added += *text;
    }
    if (!added.empty())
        replacements.push_back({edit.insertAt(), edit.insertAt(), added});
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement& a, const Replacement& b) { return a.begin < b.begin; });
    std::string edited;
    edited.reserve(text_.size() + record.map.size() + record.longname.size() + record.gametype.size() + 64);
    std::size_t at = 0;
    for (const Replacement& r : replacements) {
        edited.append(text_, at, r.begin - at).append(r.text);
        at = r.end;
    }
    edited.append(text_, at, std::string::npos);
    return edited;
}

} // namespace arena
