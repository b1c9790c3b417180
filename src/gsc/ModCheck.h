// A script checked against the names it calls: its own functions, its mod's other files and the stock scripts.
#pragma once

#include "gsc/Diagnostic.h"
#include "gsc/Game.h"
#include "gsc/GameEvidence.h"
#include "gsc/KnownScripts.h"
#include "gsc/ParseResult.h"
#include "gsc/Script.h"
#include "gsc/ScriptOutline.h"
#include "gsc/ScriptSink.h"
#include "gsc/ScriptWarnings.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gsc {

class ModCheck {
public:
    // One call or reference `path::name` as the checks need it.
    struct CallSite {
        bool call = true; // a call, else a reference
        int given = 0;    // its arguments
        std::string_view path;
        std::string_view text;
        Position begin;
    };

    // One function of the file as the checks need it: its name as written, where it begins, and how
    // many parameters it takes. Small, as a file may define millions.
    struct Defined {
        // The name as written, in pieces, so that the record stays three words long.
        const char* name = nullptr;
        std::uint32_t length = 0;
        int line = 0;
        int column = 0;
        int parameters = 0;

        std::string_view written() const { return {name, length}; }
    };

    // What a reading that keeps no tree hands on, kept as the checks need it: the functions without
    // their bodies, each call and reference with a script path or none, and the whole-file warnings.
    class Reading : public ScriptSink {
    public:
        void statement(const Statement& statement) override;
        void function(const Function& function) override;

    private:
        friend class ModCheck;
        // A deque, so that growing never holds the old records and the new at once.
        std::deque<Defined> functions_;
        // A deque, as a file may make millions of calls.
        std::deque<CallSite> calls_;
        ScriptWarnings warnings_;
        std::vector<const Statement*> statements_;
        std::vector<const Expression*> expressions_;
    };

    // In the order of the text, for a script that read without a syntax error and is for one of `games`:
    // its whole-file warnings (ScriptWarnings, with the effects the mod's scripts it calls load), and
    // - an error for a call or reference `path::name` whose script has no such function, and a warning,
    //   once for each path with the count of its calls, where neither the mod below its root nor the
    //   games have a script of that path; `#include` alike;
    // - an error at the second of two functions of one name;
    // - a warning for a call with more arguments than the function it calls has parameters (the games
    //   compile such calls);
    // - a warning for a call without a path that names no function of the file, of its included files
    //   or of the games' built-ins (naming the other game whose built-in it is), and for a built-in
    //   given fewer or more arguments than any of the games' own calls of it give;
    // - a warning for an effect file a loadfx("path") loads that is neither one the stock scripts load
    //   nor a file below the mod's root (checked only when the script has a mod folder and may be for
    //   CoD2, whose stock effect paths are the ones known).
    // A call without a path names the file's own function, else an included file's, else a built-in. A
    // reference `::name` names no builtin: one that names neither is an error, when each included script
    // was found and read. `source` is what the script was read from; `file` its path, empty when it has
    // none (then only the script itself and the stock scripts are known).
    static std::vector<Diagnostic> of(const Script& script, std::string_view source, const std::filesystem::path& file,
                                      KnownScripts& known, Games games = Games::all());
    // The same for a script read into `reading` without its tree; `read` is that reading's result.
    static std::vector<Diagnostic> of(Reading& reading, const Script& read, std::string_view source,
                                      const std::filesystem::path& file, KnownScripts& known,
                                      Games games = Games::all());

    struct Checked {
        // All that --check and Check Work show of a script that reads: the reader's own warnings (and
        // its casts, for a script for CoD2) among the checks above, in the order of the text.
        std::vector<Diagnostic> problems;
        GameEvidence::Verdict game;
    };
    // The whole check of a script read into `reading` without a syntax error, for the game `said`, or,
    // where that is Any, for the games the script's own evidence names.
    // A script whose own lines name no game takes `folder`'s, where given: what the other scripts of
    // its folder name.
    static Checked all(Reading& reading, const ParseResult& read, std::string_view source,
                       const std::filesystem::path& file, KnownScripts& known, Game said,
                       const GameEvidence::Verdict* folder = nullptr);
    // The game the script's own lines name, as all() takes it for Any.
    static GameEvidence::Verdict gameOf(Reading& reading, const ParseResult& read, std::string_view source,
                                        const std::filesystem::path& file, KnownScripts& known);

private:
    ModCheck(Reading& reading, const std::vector<Include>& includes, std::string_view source,
             const std::filesystem::path& file, KnownScripts& known, Games games);

    std::vector<Diagnostic> run();
    Position positionOf(std::string_view text, const Position& fallback);
    bool viewsSource(std::string_view text) const;
    // Where `text` begins in the source; 0 when it views another text.
    std::size_t offsetOf(std::string_view text) const;
    // At `at`, a view into the source (`fallback` when it is none).
    void report(Severity severity, Code code, std::string_view at, const Position& fallback, std::string message);
    // Puts the file's functions into own_, each name once, reporting each name defined twice.
    void checkTwiceDefined();
    KnownScripts::Found look(std::string_view path, const Position& fallback);
    void checkCall(const CallSite& e);
    void checkBareCall(const CallSite& e, int given);
    void tooMany(const CallSite& e, std::string_view at, int parameters, int given);
    void calls(const KnownScripts::Found& script);
    void reportMissing();
    // A warning for each effect file loaded that neither the stock scripts load nor the mod holds.
    void checkEffectFiles();
    GameEvidence::Verdict inferGame(const ParseResult& read, const std::filesystem::path& file);

    Reading& reading_;
    const std::vector<Include>& includes_;
    std::string_view source_;
    KnownScripts& known_;
    Games games_;
    std::filesystem::path root_;
    // The paths that name no script, as the game compares them, each with where it is first named and
    // how many calls name it.
    struct Missing {
        std::string_view at;
        Position fallback;
        int calls = 0;
    };
    // In the order first named; a deque, as a file may name 700,000 such paths.
    std::deque<Missing> missing_;
    // A hash table of missing_: each slot 0, or an index into it plus one.
    std::vector<std::uint32_t> missingSlots_;
    Missing& missingOf(std::string_view path);
    // The file's own functions, looked up by name for each call: one for each name, its first in the
    // text, with the most parameters any function of that name takes.
    struct Own {
        std::uint32_t index;
        int parameters;
    };
    std::vector<Own> own_;
    // A hash table of own_ by name: each slot 0, or an index into own_ plus one with the name's hash
    // in its high half, so that a slot of another name is passed without reading that name.
    std::vector<std::uint64_t> ownSlots_;
    // The slot that holds the function of that name (whose nameHash is `hash`), or the empty one where
    // it would go.
    std::uint64_t& ownSlot(std::string_view name, std::uint64_t hash);
    const Own* ownFunction(std::string_view name);
    std::vector<KnownScripts::Found> included_;
    // Whether every included script was found and read whole, so that a name none of them defines is
    // known to be defined nowhere.
    bool includesKnown_ = true;
    ScriptWarnings::EffectNames effectsElsewhere_;
    ProblemList found_;
    // The offset of each line's first byte in source_.
    std::vector<std::size_t> lineStarts_;
};

} // namespace gsc
