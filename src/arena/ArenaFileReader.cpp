/*
 * Turns arena file text into blocks in one forward pass, or stops at the first fault with a
 * diagnostic naming its line. A reader object holds the offset and the line number, which must
 * move together whenever a line break is passed. The outer loop passes over blanks and hands each
 * block to an inner loop that reads key and value until the closing brace. A comment left open and
 * a quoted word that ran over a line end are noted on the way, so that a later refusal can name
 * the likelier cause.
 */
#include "arena/ArenaFileReader.h"

#include "text/Ascii.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace arena {

namespace {

// A key as a message names it; one too long to read there, or one running over lines, is pointed at
// by its line alone.
std::string named(const std::string& key)
{
    if (key.size() > 40 || key.find_first_of("\r\n") != std::string::npos)
        return "the key on this line";
    return "the key " + key;
}

} // namespace

ArenaFileReader::ArenaFileReader(std::string_view text) : text_(text)
{}

std::variant<ArenaFile, Diagnostic> ArenaFileReader::read(std::string_view text)
{
    ArenaFileReader reader(text);
    ArenaFile file;
    // A comment left open after the last block ends this loop as the end of the text does, so the
    // blocks read before it are still given.
    for (reader.skipBlanks(); !reader.atEnd(); reader.skipBlanks()) {
        const char c = text[reader.at_];
        if (c == '}')
            return reader.refusal(reader.line_, "this } has no { before it to close");
        if (c != '{')
            return reader.refusal(reader.line_, "this text is outside any block; keys and values go between { and }");
        ArenaBlock block;
        if (std::optional<Diagnostic> refused = reader.readBlock(block))
            return std::move(*refused);
        file.blocks.push_back(std::move(block));
    }
    if (file.blocks.empty())
        return reader.refusal(1, "this file holds no block between { and }");
    return file;
}

std::optional<Diagnostic> ArenaFileReader::readBlock(ArenaBlock& block)
{
    block.line = line_;
    ++at_;
    runOn_.reset();
    // A set of its own for each block: clearing one that held many keys would cost every later block.
    std::unordered_set<std::string> ignoredSeen;
    const std::string unclosed = "the block opened on line " + std::to_string(block.line) + " is not closed with }";
    for (;;) {
        skipBlanks();
        // Tested before the plain end of the text: an open comment also moves the offset to the
        // end and would otherwise be reported as a missing brace alone.
        if (atEnd() && openComment_)
            return blockRefusal(*openComment_, "the comment opened here with /* is not closed with */, so " + unclosed);
        if (atEnd())
            return blockRefusal(lastLine(), unclosed);
        if (text_[at_] == '}')
            break;
        if (text_[at_] == '{')
            return blockRefusal(line_, "a new block opens here, but " + unclosed);
        std::string key;
        ArenaBlock::Place place;
        place.key = at_;
        if (std::optional<Diagnostic> refused = readWord(key))
            return refused;
        // Taken after the key is read, so for a quoted key that runs over lines the value must
        // start on the key's last line.
        const int keyLine = line_;
        skipBlanks();
        if (atEnd() || line_ != keyLine || text_[at_] == '{' || text_[at_] == '}')
            return blockRefusal(
                keyLine, named(key) + " has no value; write its value after it on the same line, in double quotes");
        std::string value;
        place.value = at_;
        if (std::optional<Diagnostic> refused = readWord(value))
            return refused;
        place.end = at_;
        take(block, ignoredSeen, key, std::move(value), place);
    }
    block.closeAt = at_;
    ++at_;
    // A map is what the game loads, so a block with an empty one lists nothing either.
    if (block.arena.map.empty())
        return blockRefusal(block.line, "the block opened on line " + std::to_string(block.line) + " has no map");
    return std::nullopt;
}

std::optional<Diagnostic> ArenaFileReader::readWord(std::string& word)
{
    if (text_[at_] != '"') {
        // A bare word ends only at a blank: in "map dawn}" the brace belongs to the value, which
        // becomes "dawn}", and the block stays open.
        const std::size_t end = std::min(text_.find_first_of(" \t\r\n", at_), text_.size());
        word.assign(text_.substr(at_, end - at_));
        at_ = end;
        return std::nullopt;
    }
    const int opened = line_;
    const std::size_t close = text_.find('"', at_ + 1);
    if (close == std::string_view::npos)
        return refusal(opened, "the quote opened here is not closed");
    word.assign(text_.substr(at_ + 1, close - at_ - 1));
    line_ += static_cast<int>(std::count(word.begin(), word.end(), '\n'));
    // Only the block's first run-on quote is kept, because once a closing quote is missing the
    // later quotes pair up wrongly too.
    if (line_ != opened && !runOn_)
        runOn_ = opened;
    at_ = close + 1;
    return std::nullopt;
}

void ArenaFileReader::skipBlanks()
{
    while (!atEnd()) {
        const char c = text_[at_];
        const bool slash = c == '/' && at_ + 1 < text_.size();
        if (isArenaBlank(c)) {
            line_ += c == '\n' ? 1 : 0;
            ++at_;
        } else if (slash && text_[at_ + 1] == '/') {
            // Stops on the LF, not past it, so that the next pass of the loop counts the line.
            at_ = std::min(text_.find('\n', at_), text_.size());
        } else if (slash && text_[at_ + 1] == '*') {
            const int opened = line_;
            const std::size_t close = text_.find("*/", at_ + 2);
            const std::size_t end = close == std::string_view::npos ? text_.size() : close + 2;
            line_ += static_cast<int>(std::count(text_.begin() + at_, text_.begin() + end, '\n'));
            at_ = end;
            if (close == std::string_view::npos)
                openComment_ = opened;
        } else {
            return;
        }
    }
}

void ArenaFileReader::take(ArenaBlock& block, std::unordered_set<std::string>& ignoredSeen, const std::string& key,
                           std::string&& value, const ArenaBlock::Place& place)
{
    // A key given twice keeps its last value, as the game does: each key it reads sets that key afresh.
    const std::string name = text::lowered(key);
    if (name == "map") {
        block.arena.map = std::move(value);
        block.mapAt = place;
    } else if (name == "longname") {
        block.arena.longname = std::move(value);
        block.longnameAt = place;
    } else if (name == "gametype") {
        block.arena.gametype = std::move(value);
        block.gametypeAt = place;
    } else if (ignoredSeen.insert(name).second) {
        // Compared in lower case but kept as written: "Foo" and then "foo" in one block leave only
        // "Foo".
        block.ignoredKeys.push_back(key);
    }
}

bool ArenaFileReader::atEnd() const
{
    return at_ >= text_.size();
}

// A line break at the very end starts no new line, as an editor counts them.
int ArenaFileReader::lastLine() const
{
    // For the text "{" and one LF the count has reached 2 at the end, and this gives 1.
    return !text_.empty() && text_.back() == '\n' ? line_ - 1 : line_;
}

Diagnostic ArenaFileReader::refusal(int line, const std::string& what) const
{
    // The whole line is the place: the offset of its first byte.
    std::size_t start = 0;
    for (int at = 1; at < line && start < text_.size(); ++at)
        start = std::min(text_.find('\n', start), text_.size() - 1) + 1;
    return {diagnostic::Severity::Error, {line, 1, start}, what, {}, {}, diagnostic::Code::ArenaSyntax};
}

Diagnostic ArenaFileReader::blockRefusal(int line, const std::string& what) const
{
    if (!runOn_)
        return refusal(line, what);
    return refusal(line, what + " (check the closing quote on line " + std::to_string(*runOn_)
                             + ": the text in quotes there runs on past the end of its line)");
}

} // namespace arena
