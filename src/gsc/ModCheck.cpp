/*
 * Checks a script against what is known of its game: that the functions it calls exist and get a
 * fitting number of arguments, that the scripts and effect files it names can be found, and that
 * it defines no function twice. A Reading first collects call sites, function definitions and
 * warnings, statement by statement; a ModCheck made for that one file then works from these lists
 * and not from the tree. When the game is not given, it is inferred from the same lists before the
 * checks run, because the lookups depend on it. The table of the file's own functions is built
 * once and serves both the inference and the checks. Problems gather in one collector, which also
 * counts those too many to be listed.
 */
#include "gsc/ModCheck.h"

#include "gsc/SameName.h"
#include "gsc/StockEffectPaths.h"
#include "gsc/TreeWalk.h"
#include "text/Ascii.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gsc {

namespace fs = std::filesystem;

namespace {

// The characters are copied one by one because a std::string cannot be made directly from a
// std::u8string.
std::string utf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A slot of the file's own functions: the name's hash in the high half, own_'s index plus one in the low.
constexpr std::uint64_t kHashHalf = 0xffffffff00000000ull;

// Undoes the plus one of the low half: a slot whose low half is 3 gives index 2. The slot must not
// be 0, the mark of a free one, as the subtraction would then wrap round.
std::size_t ownIndexOf(std::uint64_t slot)
{
    return static_cast<std::size_t>((slot & ~kHashHalf) - 1);
}

std::string counted(int n)
{
    return n == 0 ? "none" : std::to_string(n);
}

// Two spellings are the same path when they have the same length and each pair of characters
// agrees after inScriptPath(). pathHash() folds characters the same way, and must go on doing so,
// or equal paths would land in different slots.
bool samePath(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return text::inScriptPath(x) == text::inScriptPath(y);
           });
}

// One number for all the ways of writing a path.
std::uint64_t pathHash(std::string_view path)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : path) {
        hash ^= static_cast<unsigned char>(text::inScriptPath(c));
        hash *= 1099511628211ull;
    }
    // The tables take a slot from the lowest bits only, so the high bits are mixed down into them.
    return hash ^ (hash >> 29);
}

// The range as words for a message: 2 and 2 give "2", 1 and 3 give "1 to 3".
std::string arguments(int least, int most)
{
    return least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most);
}

} // namespace

// Adds a function body's calls to calls_ and hands the statement to the warnings. Calls through a
// pointer are left out, since their target is not known from the text. A function reference is
// kept with `call` false and no arguments, so it is checked for existence but cannot have too many
// arguments.
void ModCheck::Reading::statement(const Statement& statement)
{
    warnings_.statement(statement);
    const auto seeCall = [this](const Expression& e) {
        const bool call = e.kind == ExpressionKind::Call && !e.pointer;
        if (call || e.kind == ExpressionKind::FunctionReference)
            calls_.push_back({call, call ? static_cast<int>(e.arguments.size()) : 0, e.path, e.text, e.begin});
    };
    TreeWalk::statements(&statement, statements_, [&](const Statement& s) {
        TreeWalk::expressions(s.target, expressions_, seeCall);
        TreeWalk::expressions(s.expression, expressions_, seeCall);
    });
}

// Only a pointer to the name and its length are kept, not a copy, so the text it points into must
// outlive the Reading.
void ModCheck::Reading::function(const Function& function)
{
    functions_.push_back({function.name.data(), static_cast<std::uint32_t>(function.name.size()), function.begin.line,
                          function.begin.column, static_cast<int>(function.parameters.size())});
}

// Without a file there is no root: effect files are then not looked for, and the message on a
// missing script speaks of stock scripts alone.
ModCheck::ModCheck(Reading& reading, const std::vector<Include>& includes, std::string_view source,
                   const fs::path& file, KnownScripts& known, Games games)
    : reading_(reading),
      includes_(includes),
      source_(source),
      known_(known),
      games_(games),
      root_(file.empty() ? fs::path() : known.rootOf(file))
{}

// For a script already read into a tree: fills a Reading from it here. A function without a body
// is still recorded, as its name counts as defined.
std::vector<Diagnostic> ModCheck::of(const Script& script, std::string_view source, const fs::path& file,
                                     KnownScripts& known, Games games)
{
    Reading reading;
    for (const Function& f : script.functions) {
        if (f.body)
            reading.statement(*f.body);
        reading.function(f);
    }
    return ModCheck(reading, script.includes, source, file, known, games).run();
}

// For a caller that has filled the Reading already; only the includes are taken from the script.
std::vector<Diagnostic> ModCheck::of(Reading& reading, const Script& read, std::string_view source,
                                     const fs::path& file, KnownScripts& known, Games games)
{
    return ModCheck(reading, read.includes, source, file, known, games).run();
}

// Settles the game, then runs the checks for it. A game that was said wins over everything;
// otherwise the script's own evidence decides.
ModCheck::Checked ModCheck::all(Reading& reading, const ParseResult& read, std::string_view source,
                                const fs::path& file, KnownScripts& known, Game said,
                                const GameEvidence::Verdict* folder)
{
    ModCheck check(reading, read.script.includes, source, file, known, Games(said));
    Checked checked;
    checked.game = said == Game::Any ? check.inferGame(read, file) : GameEvidence::said(said);
    // The folder's verdict steps in only where the script itself gave nothing to go by, and only
    // if it rests on evidence itself.
    if (folder && folder->from == GameEvidence::Verdict::From::Evidence
        && checked.game.from == GameEvidence::Verdict::From::Nothing)
        checked.game = *folder;
    // Must come before run(), whose script and built-in lookups are limited to these games.
    check.games_ = checked.game.games;
    std::vector<Diagnostic> problems = check.run();
    // The casts noted by the reader count as problems only when the game is settled as CoD2 alone;
    // with several games still possible they are left out.
    if (check.games_.single() == Game::CoD2)
        problems.insert(problems.end(), read.casts.begin(), read.casts.end());
    checked.problems = ScriptWarnings::withReaderWarnings(read, std::move(problems));
    return checked;
}

// The inference without the checks. Second definitions found on the way are dropped with the
// temporary ModCheck.
GameEvidence::Verdict ModCheck::gameOf(Reading& reading, const ParseResult& read, std::string_view source,
                                       const fs::path& file, KnownScripts& known)
{
    return ModCheck(reading, read.script.includes, source, file, known, Games::all()).inferGame(read, file);
}

// The evidence of the script's own lines and name. A built-in counts only in a script without #include,
// whose bare calls are then surely the file's own functions or the game's.
GameEvidence::Verdict ModCheck::inferGame(const ParseResult& read, const fs::path& file)
{
    GameEvidence evidence;
    const std::u8string name = file.filename().u8string();
    evidence.fileName(std::string_view(reinterpret_cast<const char*>(name.data()), name.size()));
    for (const Include& include : includes_) {
        evidence.include(include.begin.line);
        evidence.path(include.path, known_.stockGamesOf(include.path), include.begin.line);
    }
    if (!read.casts.empty())
        evidence.cast(read.casts.front().position.line);
    // ownFunction() below needs the table. Both containers are tested because a file without
    // functions leaves own_ empty but still gets its slots; building twice would report each
    // second definition twice.
    if (own_.empty() && ownSlots_.empty())
        checkTwiceDefined();
    // Each path and name once: a script calls the same few many times. The ones seen are held as
    // indices into the calls, four bytes a slot, as a file may call 700,000 distinct paths.
    const auto keyOf = [](const CallSite& c) { return c.path.empty() ? c.text : c.path; };
    // A power of two, so that a mask can replace a division, and at least twice the number of
    // calls: 100 calls give 256 slots. Half the slots or more stay free, which is what ends the
    // probing below.
    std::size_t size = 16;
    while (size < 2 * reading_.calls_.size())
        size *= 2;
    // Zero is the index of the first call, so a free slot is marked by all ones instead.
    constexpr std::uint32_t kFree = ~std::uint32_t(0);
    std::vector<std::uint32_t> seen(size, kFree);
    const std::hash<std::string_view> hash;
    for (std::uint32_t index = 0; index < reading_.calls_.size(); ++index) {
        const CallSite& c = reading_.calls_[index];
        const std::string_view key = keyOf(c);
        if (key.empty())
            continue;
        std::size_t at = hash(key) & (size - 1);
        // Steps on past slots held by other keys, round the end of the table if need be, until
        // this key or a free slot turns up.
        while (seen[at] != kFree && keyOf(reading_.calls_[seen[at]]) != key)
            at = (at + 1) & (size - 1);
        if (seen[at] != kFree)
            continue;
        seen[at] = index;
        // A call with a path is evidence by its path, whatever function it names there. A bare
        // name counts only if it is really called, not just referred to, and is not defined in
        // this file.
        if (!c.path.empty())
            evidence.path(c.path, known_.stockGamesOf(c.path), positionOf(c.path, c.begin).line);
        else if (c.call && includes_.empty() && !ownFunction(c.text))
            evidence.builtin(c.text, known_.builtins().find(c.text).games, positionOf(c.text, c.begin).line);
    }
    return evidence.verdict();
}

// The includes are looked up before the calls, as checkBareCall() searches them. Missing scripts
// are reported after the calls, when their counts are final, and the Reading's warnings come last
// because they take the effects gathered from the called scripts.
std::vector<Diagnostic> ModCheck::run()
{
    if (own_.empty() && ownSlots_.empty())
        checkTwiceDefined();
    for (const Include& include : includes_)
        if (const KnownScripts::Found found = look(include.path, include.begin); found.outline)
            included_.push_back(found);
        else
            includesKnown_ = false;
    // An outline that is not complete may lack functions the script does have, so one such include
    // is enough to make a name not found prove nothing.
    for (const KnownScripts::Found& script : included_)
        includesKnown_ = includesKnown_ && script.outline->complete;
    for (const CallSite& c : reading_.calls_)
        checkCall(c);
    checkEffectFiles();
    reportMissing();
    found_.add(reading_.warnings_.problems(effectsElsewhere_));
    return found_.take();
}

void ModCheck::checkEffectFiles()
{
    // Without a mod folder there is nowhere to look for a mod's own effect files; and the effect paths
    // known are those CoD2's scripts load, which say nothing of a CoD or UO script's.
    if (root_.empty() || !games_.has(Game::CoD2))
        return;
    for (const ScriptWarnings::LoadedFile& load : reading_.warnings_.loadedFiles()) {
        if (load.path.empty() || StockEffectPaths::isStock(load.path))
            continue;
        // Scripts may write the path with backslashes, which are not separators on every platform.
        std::string relative(load.path);
        std::replace(relative.begin(), relative.end(), '\\', '/');
        // Going through std::u8string makes the bytes count as UTF-8 and not as the platform's own
        // narrow encoding.
        const fs::path file = root_ / fs::path(std::u8string(relative.begin(), relative.end()));
        // With an error code the lookup does not throw; a path that cannot be examined simply
        // counts as no regular file.
        std::error_code error;
        if (fs::is_regular_file(file, error))
            continue;
        // A second try in lower case, for file systems that tell case apart: "FX\Smoke.efx" is
        // looked for as "FX/Smoke.efx", then as "fx/smoke.efx". Only the letters A to Z change,
        // and the root keeps its own spelling.
        std::string lower = relative;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        if (fs::is_regular_file(root_ / fs::path(std::u8string(lower.begin(), lower.end())), error))
            continue;
        found_.add({Severity::Warning,
                    load.begin,
                    "the effect file \"" + std::string(load.path)
                        + "\" is not one the game's own scripts load, nor is it below the mod folder " + utf8(root_)
                        + ": check its folders and spelling, or pick the effect from the effects catalogue",
                    {},
                    std::string(load.text),
                    Code::UnknownEffect,
                    load.text.size()});
    }
}

// Whether the text starts within the source, its very end included; only then does it have an
// offset. std::less_equal orders pointers into unrelated memory too, where a plain comparison
// would give an unspecified result.
bool ModCheck::viewsSource(std::string_view text) const
{
    const std::less_equal<const char*> notAfter;
    return notAfter(source_.data(), text.data()) && notAfter(text.data(), source_.data() + source_.size());
}

// Gives 0 for a text from elsewhere, which cannot be told from the start of the file: ask
// viewsSource() first where that matters.
std::size_t ModCheck::offsetOf(std::string_view text) const
{
    return viewsSource(text) ? static_cast<std::size_t>(text.data() - source_.data()) : 0;
}

// Line starts are found once, at the first problem: walking from each call's start to its name would
// cost the square of a long chain of calls.
Position ModCheck::positionOf(std::string_view text, const Position& fallback)
{
    if (!viewsSource(text))
        return fallback;
    // An empty list means not built yet, since a built one holds at least the 0 of the first line.
    if (lineStarts_.empty()) {
        lineStarts_.push_back(0);
        for (std::size_t at = source_.find('\n'); at != std::string_view::npos; at = source_.find('\n', at + 1))
            lineStarts_.push_back(at + 1);
    }
    const std::size_t offset = offsetOf(text);
    const auto line = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset) - 1;
    return {static_cast<int>(line - lineStarts_.begin()) + 1, static_cast<int>(offset - *line) + 1, offset};
}

// A text outside the source is placed at the fallback with length 0, as its size would mark
// unrelated characters there.
void ModCheck::report(Severity severity, Code code, std::string_view at, const Position& fallback, std::string message)
{
    const std::size_t length = viewsSource(at) ? at.size() : 0;
    found_.add({severity, positionOf(at, fallback), std::move(message), {}, std::string(at), code, length});
}

// Fills own_ and its hash table with the first definition of each name, and reports the later ones
// on the way.
void ModCheck::checkTwiceDefined()
{
    const std::deque<Defined>& functions = reading_.functions_;
    // A power of two at least half again the functions: few probes, and eight bytes a slot.
    std::size_t slots = 16;
    // For 100 functions this stops at 256. As at least a third of the slots stay free, the search
    // in ownSlot() ends.
    while (slots < functions.size() + functions.size() / 2)
        slots *= 2;
    ownSlots_.assign(slots, 0);
    for (std::uint32_t index = 0; index < functions.size(); ++index) {
        const Defined& f = functions[index];
        const std::uint64_t hash = nameHash(f.written());
        std::uint64_t& slot = ownSlot(f.written(), hash);
        if (slot == 0) {
            own_.push_back({index, f.parameters});
            // Taken after the push, so the size is already the index plus one: the first function
            // gets 1, and no used slot is 0.
            slot = (hash & kHashHalf) | own_.size();
            continue;
        }
        Own& first = own_[ownIndexOf(slot)];
        // Calls to a name defined twice are measured against the longer parameter list, so that
        // only arguments too many for both are reported.
        first.parameters = std::max(first.parameters, f.parameters);
        // Most of a file's millions of second functions are only counted: their messages cost time too.
        const std::size_t offset = offsetOf(f.written());
        if (!found_.keeps(offset)) {
            found_.countUnlisted();
            continue;
        }
        found_.add({Severity::Error,
                    {f.line, f.column, offset},
                    "a second function \"" + std::string(f.written()) + "\" in this file (the first is on line "
                        + std::to_string(functions[first.index].line)
                        + "): the game refuses the script; rename or remove one",
                    {},
                    std::string(f.written()),
                    Code::SecondFunction,
                    f.written().size()});
    }
}

// The slot holding this name, or the free one where it belongs, which the caller may fill through
// the reference. The table must have been built, as an empty one has no valid mask. The high half
// of the hash is compared first, which spares most name comparisons; sameName() has the last word.
std::uint64_t& ModCheck::ownSlot(std::string_view name, std::uint64_t hash)
{
    const std::size_t mask = ownSlots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        std::uint64_t& slot = ownSlots_[at];
        if (slot == 0)
            return slot;
        if ((slot & kHashHalf) == (hash & kHashHalf)
            && sameName(reading_.functions_[own_[ownIndexOf(slot)].index].written(), name))
            return slot;
    }
}

// Null when the file defines no such function. The pointer leads into own_, so it holds only while
// own_ does not grow.
const ModCheck::Own* ModCheck::ownFunction(std::string_view name)
{
    const std::uint64_t slot = ownSlot(name, nameHash(name));
    return slot == 0 ? nullptr : &own_[ownIndexOf(slot)];
}

// The script a path names; a path that names none is kept, to be warned of once.
KnownScripts::Found ModCheck::look(std::string_view path, const Position& fallback)
{
    KnownScripts::Found found = known_.find(root_, path, games_);
    if (!found.outline) {
        Missing& missing = missingOf(path);
        // A new entry comes with a count of 0, so the first mention fills in its path and
        // position; later ones only raise the count and leave the first position as it is.
        if (missing.calls++ == 0)
            missing = {path, fallback, 1};
    }
    return found;
}

// Finds the entry for a path in any of its spellings, or adds one with a count of 0.
ModCheck::Missing& ModCheck::missingOf(std::string_view path)
{
    // Grows before the table would be more than half full, counting the entry that may come now:
    // 16 slots serve eight paths, and with eight stored the next call doubles them.
    if (2 * (missing_.size() + 1) > missingSlots_.size()) {
        missingSlots_.assign(std::max<std::size_t>(16, 2 * missingSlots_.size()), 0);
        // The mask has changed, so each entry is placed anew. The paths stored are all different,
        // and a free slot is all that must be found.
        for (std::uint32_t index = 0; index < missing_.size(); ++index) {
            const std::size_t mask = missingSlots_.size() - 1;
            std::size_t at = pathHash(missing_[index].at) & mask;
            while (missingSlots_[at] != 0)
                at = (at + 1) & mask;
            missingSlots_[at] = index + 1;
        }
    }
    const std::size_t mask = missingSlots_.size() - 1;
    for (std::size_t at = pathHash(path) & mask;; at = (at + 1) & mask) {
        std::uint32_t& slot = missingSlots_[at];
        if (slot == 0) {
            missing_.push_back({path, {}, 0});
            // The size after the push is the index plus one, which keeps 0 for free slots.
            slot = static_cast<std::uint32_t>(missing_.size());
            return missing_.back();
        }
        if (samePath(missing_[slot - 1].at, path))
            return missing_[slot - 1];
    }
}

// Each path that names no script, once, at its first call, with the count of the calls that name it.
void ModCheck::reportMissing()
{
    for (const Missing& missing : missing_) {
        // Most of a file's thousands of such paths are only counted: their messages cost time too.
        if (!found_.keeps(viewsSource(missing.at) ? offsetOf(missing.at) : missing.fallback.offset)) {
            found_.countUnlisted();
            continue;
        }
        const std::string path(missing.at);
        std::string what = root_.empty()
                               ? "no stock script of the name " + path
                                     + ", and this script is in no mod folder (one holding \"maps\")"
                                       " to look in"
                               : "no script " + path + " under " + utf8(root_) + " and no stock script of that name";
        // When the game is narrowed down, a stock script of that name in another game is worth
        // telling: the script may be meant for that game.
        if (!games_.isAll())
            if (const Games elsewhere = known_.stockGamesOf(path).except(games_); !elsewhere.empty())
                what += " in " + games_.named() + " (" + elsewhere.named() + " has one)";
        what += ": check the path";
        if (missing.calls > 1)
            what += " (" + std::to_string(missing.calls) + " calls in this file name it)";
        report(Severity::Warning, Code::UnknownScript, missing.at, missing.fallback, std::move(what));
    }
}

// The effects a script of the mod loads count as loaded for a file that calls it.
void ModCheck::calls(const KnownScripts::Found& script)
{
    // A script found without a file is a stock one; its effects are not added.
    if (!script.file.empty())
        effectsElsewhere_.insert(script.outline->effects.begin(), script.outline->effects.end());
}

void ModCheck::checkCall(const CallSite& e)
{
    const int given = e.given;
    if (e.path.empty()) {
        checkBareCall(e, given);
        return;
    }
    // A path that names no script is noted by look() and reported later, once for all its calls,
    // so nothing more is said here.
    const KnownScripts::Found script = look(e.path, e.begin);
    if (!script.outline)
        return;
    calls(script);
    // A missing function is an error only if the outline is complete; otherwise it may be in the
    // part not known, and nothing is reported.
    if (const ScriptOutline::Function* f = script.outline->function(e.text))
        tooMany(e, e.path, f->parameters, given);
    else if (script.outline->complete)
        report(Severity::Error, Code::UnknownFunction, e.path, e.begin,
               "no function \"" + std::string(e.text) + "\" in "
                   + (script.file.empty() ? "the stock script " + std::string(e.path)
                                          : std::string(e.path) + " (" + utf8(script.file) + ")")
                   + ": check the name");
}

// The file's own function of that name, else an included file's, else the game's own.
void ModCheck::checkBareCall(const CallSite& e, int given)
{
    if (const Own* own = ownFunction(e.text)) {
        tooMany(e, e.text, own->parameters, given);
        return;
    }
    // The first include that has the function decides, in the order the file lists them.
    for (const KnownScripts::Found& script : included_)
        if (const ScriptOutline::Function* f = script.outline->function(e.text)) {
            calls(script);
            tooMany(e, e.text, f->parameters, given);
            return;
        }
    // A reference is not looked up among the built-ins: it must name a function of this file or
    // its includes. If an include is not fully known, the name may be there, and nothing is
    // reported.
    if (!e.call) {
        if (includesKnown_)
            report(Severity::Error, Code::UnknownFunction, e.text, e.begin,
                   "no function \"" + std::string(e.text) + "\" in this file"
                       + (included_.empty() ? std::string() : " or the scripts it includes")
                       + ", so the game refuses the script: check the name");
        return;
    }
    const Builtins::Found builtin = known_.builtins().find(e.text, games_);
    // For a name that is no built-in, the call passes only if an include is not fully known and
    // might define it. For a built-in, the count must lie in the range seen: with 1 to 3, a call
    // giving 4 is reported.
    const bool fits = builtin.games.empty() ? !includesKnown_ : given >= builtin.least && given <= builtin.most;
    if (fits)
        return;
    // A file of millions of such calls: most are only counted, as their messages cost time too.
    if (!found_.keeps(offsetOf(e.text))) {
        found_.countUnlisted();
        return;
    }
    if (!builtin.games.empty()) {
        report(Severity::Warning, Code::BuiltinArguments, e.text, e.begin,
               "\"" + std::string(e.text) + "\" is given " + std::to_string(given) + " argument"
                   + (given == 1 ? "" : "s") + ", while "
                   + (games_.isAll() ? std::string("the games'") : builtin.games.named() + "'s")
                   + " own scripts always give it " + arguments(builtin.least, builtin.most)
                   + ": check for a value left out or one too many");
        return;
    }
    const std::string gameWords = games_.isAll() ? "any of the three games" : games_.named();
    std::string message = "no function \"" + std::string(e.text) + "\" in this file"
                          + (included_.empty() ? std::string() : " or the scripts it includes") + " and no built-in of "
                          + gameWords;
    // Searches the games ruled out so far: a built-in found there suggests that the script is for
    // another game and not that the name is misspelt.
    if (const Games other = known_.builtins().find(e.text, Games::all().except(games_)).games; !other.empty())
        message += "; it is a built-in of " + other.named() + ": is the script for " + other.named() + "?";
    else
        message += ": check the name";
    report(Severity::Warning, Code::UnknownFunction, e.text, e.begin, std::move(message));
}

// Fewer arguments than parameters pass without a word. A function with no parameters called with 2
// arguments is said to take "none". `at` is the text the warning points to: the path if the call
// has one, else the name.
void ModCheck::tooMany(const CallSite& e, std::string_view at, int parameters, int given)
{
    if (given <= parameters)
        return;
    const std::string name = e.path.empty() ? std::string(e.text) : std::string(e.path) + "::" + std::string(e.text);
    report(Severity::Warning, Code::TooManyArguments, at, e.begin,
           "too many arguments: \"" + name + "\" takes " + counted(parameters) + ", this call gives "
               + std::to_string(given) + "; the game accepts the call, but the function does not see the extra ones");
}

} // namespace gsc
