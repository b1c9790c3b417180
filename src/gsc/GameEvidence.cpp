/*
 * Gathers clues to a script's game in two running intersections, one strong and one weak, and
 * settles them into a verdict with its reasons. Clues go through add(), which starts from all
 * three games and narrows the set. verdict() reads the strong set first and lets the weak one
 * narrow it, and ofFolder() intersects the finished verdicts of several scripts.
 */
#include "gsc/GameEvidence.h"

#include <utility>

namespace gsc {

namespace {

bool hasGmi(std::string_view text)
{
    // Adding 4 to `at`, rather than taking 4 from the size, keeps a text shorter than four bytes
    // from wrapping the unsigned bound.
    for (std::size_t at = 0; at + 4 <= text.size(); ++at) {
        const std::string_view four = text.substr(at, 4);
        if (four[0] == '_' && (four[1] | 0x20) == 'g' && (four[2] | 0x20) == 'm' && (four[3] | 0x20) == 'i')
            return true;
    }
    return false;
}

std::string onLine(int line)
{
    return " on line " + std::to_string(line);
}

} // namespace

void GameEvidence::add(Found& found, Games games, std::string what)
{
    // A clue for no game or for all of them tells nothing, so callers may pass such sets
    // unchecked.
    if (games.empty() || games.isAll())
        return;
    const Games both = found.games & games;
    if (both.empty()) {
        // Only the first clash is worded, and the games stay as they were, so later clues are
        // still measured against them.
        if (found.clash.empty())
            found.clash = std::move(what) + " says " + games.named();
        return;
    }
    // A clue that removes no game is not named among the reasons.
    if (both == found.games)
        return;
    if (found.first.empty())
        found.first = std::move(what);
    else
        found.first += ", " + what;
    found.games = both;
}

void GameEvidence::include(int line)
{
    add(strong_, Game::CoD2, "the #include" + onLine(line) + " (only CoD2 reads #include)");
}

void GameEvidence::cast(int line)
{
    add(strong_, Games(Game::CoD) | Game::UO, "the cast" + onLine(line) + " (only CoD and UO read casts)");
}

void GameEvidence::path(std::string_view path, Games stock, int line)
{
    // The name decides before `stock` is looked at.
    if (hasGmi(path))
        add(strong_, Game::UO, std::string(path) + onLine(line) + " (UO's own scripts carry \"_gmi\" in their names)");
    else
        add(strong_, stock, std::string(path) + onLine(line) + ", a stock script of " + stock.named() + " only");
}

void GameEvidence::fileName(std::string_view name)
{
    if (hasGmi(name))
        add(strong_, Game::UO, "its name " + std::string(name) + " (UO's own scripts carry \"_gmi\" in their names)");
}

void GameEvidence::builtin(std::string_view name, Games games, int line)
{
    add(weak_, games,
        "the built-in " + std::string(name) + onLine(line) + ", which only the scripts of " + games.named() + " call");
}

GameEvidence::Verdict GameEvidence::verdict() const
{
    if (!strong_.clash.empty())
        return {Games::all(), Verdict::From::Disagreement,
                "as the evidence disagrees: " + strong_.first + " says " + strong_.games.named() + ", but "
                    + strong_.clash};
    Games games = strong_.games;
    std::string why = strong_.first;
    // The built-ins narrow what the rest leaves open; where they disagree with it, they are left out.
    if (const Games narrowed = games & weak_.games; !narrowed.empty() && weak_.clash.empty() && narrowed != games) {
        // A cast leaves CoD or UO, and a built-in of UO alone makes that UO; against a strong CoD2
        // the same built-in leaves nothing in common and is ignored.
        games = narrowed;
        why += (why.empty() ? "" : ", ") + weak_.first;
    }
    if (games.isAll())
        return {games, Verdict::From::Nothing, "as nothing in it tells CoD, UO and CoD2 apart"};
    return {games, Verdict::From::Evidence, "from " + why};
}

GameEvidence::Verdict GameEvidence::said(Game game)
{
    return {Games(game), Verdict::From::Choice, "as chosen"};
}

GameEvidence::Verdict GameEvidence::ofFolder(const std::vector<std::pair<std::string, Verdict>>& scripts)
{
    Verdict folder;
    for (const auto& [name, verdict] : scripts) {
        if (verdict.from != Verdict::From::Evidence)
            continue;
        const Games both = folder.games & verdict.games;
        if (both.empty())
            return {};
        // substr(5) drops the "from " that verdict() puts before its evidence; a `why` shorter
        // than that would make it throw. Later scripts narrow the games, but the reason stays the
        // first one's.
        if (folder.from == Verdict::From::Nothing)
            folder = {both, Verdict::From::Evidence,
                      "as the folder's other scripts name it (" + name + ": " + verdict.why.substr(5) + ")"};
        folder.games = both;
    }
    return folder;
}

} // namespace gsc
