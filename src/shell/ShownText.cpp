#include "shell/ShownText.h"

#include <algorithm>
#include <string>

namespace shell {

namespace {

// The first byte of a UTF-8 character, not one of the bytes that continue it.
bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::size_t characterCount(std::string_view text)
{
    return std::size_t(std::count_if(text.begin(), text.end(), startsCharacter));
}

// The bytes of the first `count` characters, so that a cut never splits a character.
std::size_t bytesOfCharacters(std::string_view text, std::size_t count)
{
    std::size_t at = 0;
    for (; at < text.size(); ++at)
        if (startsCharacter(text[at]) && count-- == 0)
            break;
    return at;
}

} // namespace

QString ShownText::of(std::string_view text)
{
    // No more bytes than the longest line's characters: nothing to shorten.
    if (text.size() <= std::size_t(longestLine))
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    std::string shown;
    std::size_t at = 0;
    while (at < text.size()) {
        if (shown.size() >= std::size_t(mostText)) {
            const std::size_t left = std::size_t(std::count(text.begin() + std::ptrdiff_t(at), text.end(), '\n')) + 1;
            shown.append("[").append(std::to_string(left)).append(left == 1 ? " more line" : " more lines");
            shown.append(" not shown here; Save writes them all]");
            break;
        }
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        const std::size_t cut = line.size() > std::size_t(longestLine)
                                    ? bytesOfCharacters(line, std::size_t(longestLine))
                                    : line.size();
        if (cut < line.size()) {
            // A CR LF line break stays whole after the note.
            const bool crLf = line.back() == '\r';
            shown += line.substr(0, cut);
            shown.append(" [").append(
                std::to_string(characterCount(line.substr(cut, line.size() - cut - (crLf ? 1 : 0)))));
            shown.append(" more characters of this line not shown here; Save writes them all]");
            if (crLf)
                shown += '\r';
        } else {
            shown += line;
        }
        if (end < text.size())
            shown += '\n';
        at = end + 1;
    }
    return QString::fromStdString(shown);
}

} // namespace shell
