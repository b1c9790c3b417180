// The arena record: a map's name, long name and game types, and the arena file text they make.
#pragma once

#include <string>

namespace arena {

class Arena {
public:
    std::string map;
    std::string longname;
    std::string gametype;

    bool operator==(const Arena&) const = default;

    // Five lines between braces, CR LF between them and none after the closing "}".
    std::string sCompleteString() const;

    // The file name the save dialog suggests, "<map>.arena": the map name's last part as a plain name
    // any system takes (no folder, drive, "..", or a character Windows refuses), or "" when none is left.
    std::string sFileName() const;
};

} // namespace arena
