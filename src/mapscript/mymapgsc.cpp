#include "mapscript/mymapgsc.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace mapscript {

namespace {

constexpr std::string_view kBreak = "\r\n";

// A setting line: its key and value fields, framed as  game["<game><key>"] = "<value>";
struct Setting {
    const std::string* key;
    const std::string* value;
};

} // namespace

std::string mymapgsc::sHead() const
{
    // Lines 1 to 16 piece by piece; fixed text and field texts alike go in unchanged.
    const std::initializer_list<std::string_view> head = {
        sMain, kBreak,
        "{", kBreak,
        " ", kBreak,
        " ", effect, alias, loadfx, pathfx, kBreak,
        " ", maps, "(", alias1, " (", x, " ", y, " ", z, ")", waitT, ");", kBreak,
        " ", effect1, alias2, loadfx1, pathfx1, kBreak,
        " ", maps1, "(", alias3, " (", x1, " ", y2, " ", z3, ")", waitV, ");", kBreak,
        kBreak,
        kBreak,
        " ", sCF, "(", a, " ", b, " ", c, " ", d, " ", e, " ", f, ");", kBreak,
        " ", mp, " (\"", Ambient, "\");", kBreak,
        kBreak,
        kBreak,
        " ", mMP, kBreak,
        kBreak,
        kBreak,
    };
    const std::array<Setting, 4> teams = {{
        {&attackers, &allies}, {&defenders, &axis}, {&attackers1, &allies1}, {&defender1, &axis1},
    }};
    const std::array<Setting, 4> soldiers = {{
        {&soldierT, &division}, {&soldierV, &weather}, {&germanT, &germanD}, {&germanV, &germanW},
    }};
    const Setting layout = {&layoutimage, &layout1};
    constexpr std::string_view kSettingOpen = " game[\"";
    constexpr std::string_view kSettingMiddle = "\"] = \"";
    constexpr std::string_view kSettingClose = "\";";
    constexpr std::string_view kTail = "\r\n\r\n }";

    const auto settingSize = [&](const Setting& s) {
        return kSettingOpen.size() + game.size() + s.key->size() + kSettingMiddle.size() + s.value->size()
             + kSettingClose.size() + kBreak.size();
    };

    std::size_t size = kTail.size() + 3 * kBreak.size();
    for (std::string_view p : head)
        size += p.size();
    for (const Setting& s : teams)
        size += settingSize(s);
    for (const Setting& s : soldiers)
        size += settingSize(s);
    size += settingSize(layout);

    std::string text;
    text.reserve(size);
    const auto appendSetting = [&](const Setting& s) {
        text.append(kSettingOpen).append(game).append(*s.key).append(kSettingMiddle)
            .append(*s.value).append(kSettingClose).append(kBreak);
    };

    for (std::string_view p : head)
        text.append(p);
    for (const Setting& s : teams)
        appendSetting(s);
    text.append(kBreak).append(kBreak);
    for (const Setting& s : soldiers)
        appendSetting(s);
    text.append(kBreak);
    appendSetting(layout);
    text.append(kTail);
    return text;
}

} // namespace mapscript
