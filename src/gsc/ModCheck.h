// A script checked against the names it calls: its own functions, its mod's other files and the stock scripts.
#pragma once

#include "gsc/Diagnostic.h"
#include "gsc/KnownScripts.h"
#include "gsc/Script.h"

#include "gsc/ScriptWarnings.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gsc {

class ModCheck {
public:
    // In the order of the text, for a script that read without a syntax error: its whole-file warnings
    // (ScriptWarnings, with the effects the mod's scripts it calls load), and
    // - an error for a call or reference `path::name` whose script has no such function, and a warning
    //   where neither the mod below its root nor the games have a script of that path; `#include` alike;
    // - an error at the second of two functions of one name;
    // - an error for a call with more arguments than the function it calls has parameters.
    // A call without a path names the file's own function, else an included file's; any other is the
    // game's own (a builtin) and is not checked. `source` is what the script was read from; `file` its
    // path, empty when it has none (then only the script itself and the stock scripts are known).
    static std::vector<Diagnostic> of(const Script& script, std::string_view source, const std::filesystem::path& file,
                                      KnownScripts& known);

private:
    ModCheck(const Script& script, std::string_view source, const std::filesystem::path& file, KnownScripts& known);

    std::vector<Diagnostic> run();
    Position positionOf(const Position& from, std::string_view text) const;
    void report(Severity severity, Position at, std::string message, std::string_view found);
    void checkTwiceDefined();
    KnownScripts::Found look(std::string_view path, Position at);
    void checkCall(const Expression& e);
    void checkBareCall(const Expression& e, int given);
    void tooMany(const Expression& e, Position at, int parameters, int given);
    void calls(const KnownScripts::Found& script);

    const Script& script_;
    std::string_view source_;
    KnownScripts& known_;
    std::filesystem::path root_;
    std::vector<KnownScripts::Found> included_;
    ScriptWarnings::EffectNames effectsElsewhere_;
    std::vector<Diagnostic> found_;
    // Where each line begins, and the file's own functions by name in lower case (the first of each).
    std::vector<std::size_t> lineStarts_;
    std::unordered_map<std::string, const Function*> ownFunctions_;
};

} // namespace gsc
