// What in a script tells which of the three games it is for, and the game taken from it.
#pragma once

#include "gsc/Game.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gsc {

class GameEvidence {
public:
    // The games a check takes a script to be for, and why, in a mapper's words.
    struct Verdict {
        // What the games were taken from.
        enum class From { Choice, Evidence, Disagreement, Nothing };
        Games games = Games::all();
        From from = From::Nothing;
        // After "checked for <games>, ": "from the #include on line 3 (...)", "as chosen", ...
        std::string why;
        // "checked for CoD2, from the #include on line 3 (only CoD2 reads #include)".
        std::string sentence() const { return "checked for " + games.named() + ", " + why; }
    };

    // An `#include` line: only CoD2 reads them.
    void include(int line);
    // A cast: only CoD and UO read them.
    void cast(int line);
    // A script path the script calls or includes, with the games that have a stock script of it (none
    // for a path of the mod alone); a path with "_gmi" in it is UO's own.
    void path(std::string_view path, Games stock, int line);
    // The script's own file name: one with "_gmi" in it is UO's.
    void fileName(std::string_view name);
    // A built-in the script calls and defines nowhere, with the games whose scripts call it. Weaker than
    // the rest, as a built-in that a game's stock scripts happen not to call is missing from its list:
    // it only narrows the other evidence, or stands where there is none.
    void builtin(std::string_view name, Games games, int line);

    // The games all the evidence allows; all three, saying so, where there is none or it disagrees.
    Verdict verdict() const;
    // A game the mapper chose.
    static Verdict said(Game game);
    // The games all of a folder's scripts that name any allow, and why, from `scripts` (each script's
    // verdict with its file's name); nothing named where none names a game or they disagree.
    static Verdict ofFolder(const std::vector<std::pair<std::string, Verdict>>& scripts);

private:
    struct Found {
        Games games = Games::all();
        // The first piece of evidence that narrowed the games, and the first that disagreed with it.
        std::string first;
        std::string clash;
    };
    static void add(Found& found, Games games, std::string what);

    Found strong_;
    Found weak_;
};

} // namespace gsc
