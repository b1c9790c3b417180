// The whole-file warnings of a script that reads: what the game loads, but probably not as meant.
#pragma once

#include "gsc/Diagnostic.h"
#include "gsc/ParseResult.h"
#include "gsc/ProblemList.h"
#include "gsc/Script.h"
#include "gsc/ScriptSink.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gsc {

class ScriptWarnings : public ScriptSink {
public:
    using EffectNames = std::set<std::string, std::less<>>;

    // In the order of the text: each loopfx or oneshotfx call (any script path, any letter case) whose
    // first argument names an effect that no level._effect["name"] = ... line of the file loads, nor one
    // of `loadedElsewhere` (those of the scripts it calls), and each of them that gives no origin; each
    // effect a level._effect["name"] = ... line loads that nothing of the file places (no effect call,
    // one whose name ends in "fx", names it, nor does any other use of level._effect["name"]); and each
    // game[""] = ... setting, whose empty key sets nothing.
    static std::vector<Diagnostic> of(const Script& script, const EffectNames& loadedElsewhere = {});

    // The reader's own warnings of `read` (a ";" that looks missing, a cast CoD2 refuses) among `checks`,
    // in the order of the text: what --check and Check Work show of a script that reads.
    static std::vector<Diagnostic> withReaderWarnings(const ParseResult& read, std::vector<Diagnostic> checks);

    // The same piece by piece, from a reading that keeps no tree: each statement with all it holds,
    // then, once the whole file is read, the names loaded and the warnings.
    void statement(const Statement& statement) override;
    void function(const Function&) override {}
    const EffectNames& loaded() const { return loaded_; }
    // An effect file a loadfx("path") of the file loads: the path's value, where it stands and as written.
    struct LoadedFile {
        std::string_view path;
        Position begin;
        std::string_view text;
    };
    // Those found so far, until the next take() or problems().
    const std::vector<LoadedFile>& loadedFiles() const { return loadedFiles_; }
    std::vector<Diagnostic> take(const EffectNames& loadedElsewhere = {});
    // The same as a list, for a check that adds problems of its own.
    ProblemList problems(const EffectNames& loadedElsewhere);

private:
    struct Played {
        std::string_view name;
        Position begin;
        std::string_view text;
    };

    void see(const Statement& statement);
    void see(const Expression& expression);

    EffectNames loaded_;
    std::vector<Played> played_;
    // Each load as written, and the effect names the file's effect calls and other uses name.
    std::vector<Played> loads_;
    std::vector<LoadedFile> loadedFiles_;
    EffectNames placed_;
    ProblemList warnings_;
    // Walked without recursion, so that a chain of any length fits the stack.
    std::vector<const Statement*> statements_;
    std::vector<const Expression*> expressions_;
};

} // namespace gsc
