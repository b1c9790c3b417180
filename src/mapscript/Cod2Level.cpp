#include "mapscript/Cod2Level.h"

#include "gsc/Parser.h"
#include "gsc/TreeWalk.h"

#include <vector>

namespace mapscript {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

void appendSetting(std::string& text, const std::string& key, const std::string& value)
{
    text.append(" game[\"").append(key).append("\"] = \"").append(value).append("\";").append(kLineBreak);
}

} // namespace

std::string Cod2Level::compose(const mymapgsc& r) const
{
    // clang-format off
    std::string text;
    text.append(r.sMain).append(kLineBreak);
    text.append("{").append(kLineBreak);
    text.append(" maps\\mp\\").append(map).append("_fx::main();").append(kLineBreak);
    text.append(" ").append(kLineBreak);
    text.append(" ").append(r.effect).append(r.alias).append(r.loadfx).append(r.pathfx).append(kLineBreak);
    text.append(" ").append(r.maps).append("(").append(r.alias1).append(" (").append(r.x).append(" ").append(r.y)
        .append(" ").append(r.z).append(")").append(r.waitT).append(");").append(kLineBreak);
    text.append(" ").append(r.effect1).append(r.alias2).append(r.loadfx1).append(r.pathfx1).append(kLineBreak);
    text.append(" ").append(r.maps1).append("(").append(r.alias3).append(" (").append(r.x1).append(" ").append(r.y2)
        .append(" ").append(r.z3).append(")").append(r.waitV).append(");").append(kLineBreak);
    text.append(kLineBreak);
    text.append(kLineBreak);
    text.append(" ").append(r.sCF).append("(").append(r.a).append(" ").append(r.b).append(" ").append(r.c).append(" ")
        .append(r.d).append(" ").append(r.e).append(" ").append(r.f).append(");").append(kLineBreak);
    text.append(" setExpFog(").append(density).append(" ").append(red).append(" ").append(green).append(" ")
        .append(blue).append(" ").append(transition).append(");").append(kLineBreak);
    text.append(" ").append(r.mp).append(" (\"").append(r.Ambient).append("\");").append(kLineBreak);
    text.append(kLineBreak);
    text.append(kLineBreak);
    text.append(" ").append(r.mMP).append(kLineBreak);
    text.append(kLineBreak);
    text.append(kLineBreak);
    appendSetting(text, r.attackers, r.allies);
    appendSetting(text, r.defenders, r.axis);
    appendSetting(text, r.attackers1, r.allies1);
    appendSetting(text, r.defender1, r.axis1);
    text.append(kLineBreak);
    text.append(kLineBreak);
    appendSetting(text, r.soldierT, r.division);
    appendSetting(text, r.germanT, r.germanD);
    text.append(kLineBreak);
    text.append(kLineBreak);
    text.append(" }");
    return text;
    // clang-format on
}

Cod2Level Cod2Level::of(std::string_view source)
{
    Cod2Level level;
    const gsc::ParseResult read = gsc::Parser::parse(source);
    std::vector<const gsc::Statement*> statements;
    std::vector<const gsc::Expression*> expressions;
    bool fogFound = false;
    bool mapFound = false;
    const auto see = [&](const gsc::Expression& e) {
        if (e.kind != gsc::ExpressionKind::Call)
            return;
        if (!fogFound && e.isCallOf("setExpFog") && e.path.empty() && e.arguments.size() == 5) {
            std::string* parts[] = {&level.density, &level.red, &level.green, &level.blue, &level.transition};
            std::size_t i = 0;
            for (const gsc::Expression* argument : e.arguments) {
                // Up to the next argument, so that each box holds its value and comma as written.
                const std::size_t end = i + 1 < 5 ? source.find(',', argument->end) + 1 : argument->end;
                *parts[i++] = std::string(source.substr(argument->begin.offset, end - argument->begin.offset));
            }
            fogFound = true;
        }
        const std::string_view path = e.path;
        const std::size_t last = path.find_last_of("\\/");
        const std::string_view script = last == std::string_view::npos ? path : path.substr(last + 1);
        if (!mapFound && e.isCallOf("main") && script.size() > 3 && script.ends_with("_fx")) {
            level.map = std::string(script.substr(0, script.size() - 3));
            mapFound = true;
        }
    };
    for (const gsc::Function& f : read.script.functions)
        gsc::TreeWalk::statements(f.body, statements, [&](const gsc::Statement& s) {
            gsc::TreeWalk::expressions(s.target, expressions, see);
            gsc::TreeWalk::expressions(s.expression, expressions, see);
        });
    return level;
}

bool Cod2Level::leavesOut(std::string mymapgsc::*field)
{
    return field == &mymapgsc::soldierV || field == &mymapgsc::weather || field == &mymapgsc::germanV
           || field == &mymapgsc::germanW || field == &mymapgsc::layout1 || field == &mymapgsc::layoutimage;
}

namespace cod2 {

std::initializer_list<const char*> soldierTypesOf(std::string_view team)
{
    static constexpr std::initializer_list<const char*> american = {"normandy"};
    static constexpr std::initializer_list<const char*> british = {"normandy", "africa"};
    static constexpr std::initializer_list<const char*> russian = {"coats", "padded"};
    static constexpr std::initializer_list<const char*> all = {"normandy", "africa", "coats", "padded"};
    if (team == "american")
        return american;
    if (team == "british")
        return british;
    if (team == "russian")
        return russian;
    return all;
}

} // namespace cod2

} // namespace mapscript
