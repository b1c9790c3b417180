#include "arena/Arena.h"

#include <string_view>

namespace arena {

std::string Arena::sCompleteString() const
{
    constexpr std::string_view kMap = "{\r\nmap \"";
    constexpr std::string_view kLongname = "\"\r\nlongname \"";
    constexpr std::string_view kGametype = "\"\r\ngametype \"";
    constexpr std::string_view kClose = "\"\r\n}";

    std::string text;
    text.reserve(kMap.size() + map.size() + kLongname.size() + longname.size() + kGametype.size()
                 + gametype.size() + kClose.size());
    text.append(kMap).append(map).append(kLongname).append(longname).append(kGametype).append(gametype).append(kClose);
    return text;
}

} // namespace arena
