#include "arena/Arena.h"

namespace arena {

std::string Arena::sCompleteString() const
{
    std::string text;
    text.append("{\r\n");
    text.append("map \"").append(map).append("\"\r\n");
    text.append("longname \"").append(longname).append("\"\r\n");
    text.append("gametype \"").append(gametype).append("\"\r\n");
    text.append("}");
    return text;
}

} // namespace arena
