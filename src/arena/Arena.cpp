#include "arena/Arena.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace arena {

std::string Arena::sCompleteString() const
{
    std::string text;
    // Room for it all at once, so that a huge entry is copied once.
    text.reserve(map.size() + longname.size() + gametype.size() + 64);
    text.append("{\r\n");
    text.append("map \"").append(map).append("\"\r\n");
    text.append("longname \"").append(longname).append("\"\r\n");
    text.append("gametype \"").append(gametype).append("\"\r\n");
    text.append("}");
    return text;
}

namespace {

// Names Windows keeps for its devices, whatever follows them after a dot.
constexpr std::array<std::string_view, 22> kDeviceNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9",
};

bool refusedInNames(unsigned char c)
{
    return c < 0x20 || c == 0x7F || std::string_view("<>:\"/\\|?*").find(char(c)) != std::string_view::npos;
}

bool isDeviceName(std::string_view name)
{
    std::string stem(name.substr(0, name.find('.')));
    std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return std::find(kDeviceNames.begin(), kDeviceNames.end(), stem) != kDeviceNames.end();
}

} // namespace

std::string Arena::sFileName() const
{
    // Only what follows the last folder or drive separator is a name; the rest would lead elsewhere.
    const std::size_t cut = map.find_last_of("/\\:");
    std::string name;
    for (const char c : std::string_view(map).substr(cut == std::string::npos ? 0 : cut + 1))
        if (!refusedInNames(static_cast<unsigned char>(c)))
            name += c;
    // Leading dots would make ".." or a hidden file; Windows drops trailing dots and blanks.
    const std::size_t first = name.find_first_not_of(". ");
    if (first == std::string::npos)
        return std::string();
    name = name.substr(first, name.find_last_not_of(". ") - first + 1);
    if (isDeviceName(name))
        return std::string();
    return name + ".arena";
}

} // namespace arena
