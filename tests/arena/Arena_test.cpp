#include "arena/Arena.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using arena::Arena;

Arena make(std::string map, std::string longname, std::string gametype)
{
    Arena a;
    a.map = std::move(map);
    a.longname = std::move(longname);
    a.gametype = std::move(gametype);
    return a;
}

// Five lines, CR LF between them and none after "}"; 38 fixed characters plus the three fields, copied whole.
TEST(ArenaText, FieldsGoInUnchanged)
{
    struct Case {
        Arena record;
        std::string expected;
    };
    // clang-format off
    const Case cases[] = {
        {make("mp_toujane", "Toujane", "tdm dm"),
         "{\r\nmap \"mp_toujane\"\r\nlongname \"Toujane\"\r\ngametype \"tdm dm\"\r\n}"},
        {Arena{},                             "{\r\nmap \"\"\r\nlongname \"\"\r\ngametype \"\"\r\n}"},
        {make("a\"b", "", ""),                "{\r\nmap \"a\"b\"\r\nlongname \"\"\r\ngametype \"\"\r\n}"},
        {make("", "two\r\nlines", ""),        "{\r\nmap \"\"\r\nlongname \"two\r\nlines\"\r\ngametype \"\"\r\n}"},
        {make(" mp_x ", "", "  "),            "{\r\nmap \" mp_x \"\r\nlongname \"\"\r\ngametype \"  \"\r\n}"},
        {make("", "Caf\xC3\xA9\\", ""),       "{\r\nmap \"\"\r\nlongname \"Caf\xC3\xA9\\\"\r\ngametype \"\"\r\n}"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::string text = c.record.sCompleteString();
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(text.size(), 38 + c.record.map.size() + c.record.longname.size() + c.record.gametype.size());
    }
}

// The suggested name never leads out of the folder the dialog shows, and is one every system takes.
TEST(Arena, SuggestsAPlainFileNameOnly)
{
    // clang-format off
    const std::pair<std::string, std::string> cases[] = {
        {"mp_toujane", "mp_toujane.arena"},
        {"../../x", "x.arena"},
        {"..\\..\\Windows\\x", "x.arena"},
        {"C:x", "x.arena"},
        {"/etc/passwd", "passwd.arena"},
        {"mp_<a>|b?*\"c\"", "mp_abc.arena"},
        {"mp\tx\r\ny", "mpxy.arena"},
        {"..", ""},
        {"mp_x/", ""},
        {"", ""},
        {" . ", ""},
        {"mp_x. ", "mp_x.arena"},
        {"con", ""},
        {"Lpt1.x", ""},
        {"console", "console.arena"},
        {"caf\xC3\xA9", "caf\xC3\xA9.arena"},
    };
    // clang-format on
    for (const auto& [map, name] : cases)
        EXPECT_EQ(make(map, "", "").sFileName(), name) << map;
}

} // namespace
