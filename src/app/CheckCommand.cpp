#include "app/CheckCommand.h"

#include "arena/ArenaFileReader.h"
#include "files/FileBytes.h"
#include "gsc/FileProblems.h"
#include "gsc/KnownScripts.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>

namespace app {

namespace {

namespace fs = std::filesystem;
using gsc::Diagnostic;
using gsc::Game;
using gsc::Games;
using gsc::KnownScripts;
using gsc::Severity;

// Where the problems go, and what they came to.
struct Report {
    Report(std::ostream& toOut, std::ostream& toErr) : out(toOut), err(toErr) {}

    std::ostream& out;
    std::ostream& err;
    int files = 0;
    int errors = 0;
    int warnings = 0;
    bool unreadable = false;
    // The scripts the checked ones name, read once for the whole run.
    KnownScripts known{};
    Game game = Game::Any;
    // By the games each script was checked for: how many, and the first's file and reason.
    struct Checked {
        int scripts = 0;
        Games games;
        fs::path first;
        std::string why;
        // Whether every script of these games had the first's reason.
        bool sameWhy = true;
    };
    std::map<unsigned, Checked> games;
};

std::string counted(int n, const char* thing)
{
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

// Windows names files in UTF-16: a path is given and printed in UTF-8 there, and never passes through
// the narrow code page, which holds only some of the characters. Elsewhere a path is its bytes.
fs::path pathOf(const std::string& text)
{
#ifdef _WIN32
    return fs::path(std::u8string(text.begin(), text.end()));
#else
    return fs::path(text);
#endif
}

// A text as printed: a line break or other control character, in a file's name or in a message that
// quotes one, would split its line in two.
std::string escaped(std::string_view text)
{
    std::string printable;
    printable.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            printable += "\\n";
        else if (c == '\r')
            printable += "\\r";
        else if (c == '\t')
            printable += "\\t";
        else if (byte < 0x20 || byte == 0x7F) {
            constexpr char kHex[] = "0123456789ABCDEF";
            printable += "\\x";
            printable += kHex[byte >> 4];
            printable += kHex[byte & 0xF];
        } else
            printable += c;
    }
    return printable;
}

std::string shown(const fs::path& path)
{
#ifdef _WIN32
    const std::u8string utf8 = path.u8string();
    return escaped(std::string(utf8.begin(), utf8.end()));
#else
    return escaped(path.native());
#endif
}

void cannotRead(const fs::path& path, const std::string& reason, Report& report)
{
    report.err << shown(path) << ": error: cannot read: " << escaped(reason) << "\n";
    report.unreadable = true;
}

void problem(const fs::path& path, const Diagnostic& d, Report& report)
{
    report.out << shown(path) << ":" << d.position.line << ":" << d.position.column << ": "
               << (d.severity == Severity::Error ? "error: " : "warning: ") << escaped(d.message) << "\n";
    ++(d.severity == Severity::Error ? report.errors : report.warnings);
}

bool hasExtension(const fs::path& path, std::string_view wanted)
{
    const std::u8string extension = path.extension().u8string();
    return std::equal(extension.begin(), extension.end(), wanted.begin(), wanted.end(), [](char8_t c, char w) {
        return (c >= u8'A' && c <= u8'Z' ? static_cast<char8_t>(c - u8'A' + u8'a') : c) == static_cast<char8_t>(w);
    });
}

// Why something that is not a regular file is not read; it is never opened, since opening a pipe
// waits for a writer and a device may never end.
std::string notAFile(const fs::file_status& own, const fs::file_status& target)
{
    const char* const link = fs::is_symlink(own) ? "it is a link to " : "it is ";
    switch (target.type()) {
    case fs::file_type::not_found:
        return fs::is_symlink(own) ? "it is a link to nothing that exists" : "there is no such file or folder";
    case fs::file_type::fifo:
        return link + std::string("a pipe (FIFO), not a file; skipped unopened");
    case fs::file_type::block:
    case fs::file_type::character:
        return link + std::string("a device, not a file; skipped unopened");
    case fs::file_type::socket:
        return link + std::string("a socket, not a file; skipped unopened");
    default:
        return "it is not a file or a folder";
    }
}

// The file's bytes, or nothing when it cannot be read; the reason is then reported. Only called for
// regular files; the reader refuses anything else unopened all the same.
std::optional<std::string> readBytes(const fs::path& path, Report& report)
{
    std::variant<std::string, Diagnostic> read = files::FileBytes::read(path);
    if (const auto* refused = std::get_if<Diagnostic>(&read)) {
        cannotRead(path, refused->message, report);
        return std::nullopt;
    }
    return std::move(std::get<std::string>(read));
}

// Which game the scripts were checked for, and why.
std::string gameLine(const Report& report)
{
    if (report.games.empty())
        return {};
    if (report.game != Game::Any)
        return "checked for " + std::string(nameOf(report.game)) + ", as --game chose\n";
    if (report.games.size() == 1) {
        const Report::Checked& checked = report.games.begin()->second;
        if (checked.scripts == 1)
            return "checked for " + checked.games.named() + ", "
                   + (checked.why.starts_with("from ")
                          ? "from " + shown(checked.first) + ": " + escaped(checked.why.substr(5))
                          : escaped(checked.why))
                   + "\n";
        const std::string all = "checked all " + std::to_string(checked.scripts) + " scripts for "
                                + checked.games.named();
        if (checked.sameWhy && !checked.why.starts_with("from ")) {
            std::string why = checked.why;
            if (const std::size_t it = why.find(" in it "); it != std::string::npos)
                why.replace(it, 7, " in them ");
            return all + ", " + escaped(why) + "\n";
        }
        return all + "; the first, " + shown(checked.first) + ": " + escaped(checked.why) + "\n";
    }
    std::string line = "checked each script for the game its own lines name:";
    const char* comma = " ";
    for (const auto& [bits, checked] : report.games) {
        line += comma + checked.games.named() + " (" + counted(checked.scripts, "script") + ", the first "
                + shown(checked.first) + ")";
        comma = ", ";
    }
    return line + "; choose one with --game cod|uo|cod2\n";
}

// An arena file is no script: it is read as the game reads arena files, its one refusal on its line.
void checkArena(const fs::path& path, std::string_view text, Report& report)
{
    std::variant<arena::ArenaFile, Diagnostic> read = arena::ArenaFileReader::read(text);
    if (auto* refusal = std::get_if<Diagnostic>(&read)) {
        refusal->message = "arena file: " + refusal->message;
        problem(path, *refusal, report);
    }
}

// One file, named or found below a folder: read once, then checked as what it is.
void checkFile(const fs::path& path, Report& report)
{
    const std::optional<std::string> bytes = readBytes(path, report);
    if (!bytes)
        return;
    ++report.files;
    std::string_view text = *bytes;
    if (!hasExtension(path, ".arena")) {
        std::optional<gsc::GameEvidence::Verdict> game;
        for (const Diagnostic& d : gsc::FileProblems::ofScript(text, path, report.known, report.game, &game))
            problem(path, d, report);
        if (game) {
            Report::Checked& tally = report.games[game->games.bits()];
            if (tally.scripts++ == 0)
                tally = {1, game->games, path, std::move(game->why)};
            else
                tally.sameWhy = tally.sameWhy && tally.why == game->why;
        }
        return;
    }
    if (const std::optional<Diagnostic> mark = gsc::FileProblems::byteOrderMark(text))
        problem(path, *mark, report);
    checkArena(path, text, report);
}

// Every script below the folder, sorted, checked after the walk; a subfolder that cannot be opened is
// reported and passed over. Links to folders are followed, and a folder reached again (through a link
// back up) is read once. The walk keeps its own list of folders to visit rather than recursing,
// whatever the depth.
void checkFolder(const fs::path& folder, Report& report)
{
    std::vector<fs::path> scripts;
    std::vector<std::pair<fs::path, std::string>> unread;
    std::vector<fs::path> toVisit{folder};
    std::set<fs::path> visited;
    while (!toVisit.empty()) {
        const fs::path current = std::move(toVisit.back());
        toVisit.pop_back();
        std::error_code ec;
        const fs::path real = fs::canonical(current, ec);
        if (!ec && !visited.insert(real).second)
            continue;
        fs::directory_iterator it(current, ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            std::error_code ownError;
            std::error_code targetError;
            const fs::file_status own = it->symlink_status(ownError);
            const fs::file_status target = it->status(targetError);
            if (fs::is_directory(target))
                toVisit.push_back(it->path());
            else if (!hasExtension(it->path(), ".gsc"))
                continue;
            else if (fs::is_regular_file(target))
                scripts.push_back(it->path());
            else if (ownError)
                unread.emplace_back(it->path(), ownError.message());
            else
                unread.emplace_back(it->path(), notAFile(own, target));
        }
        if (ec)
            unread.emplace_back(current, "this folder cannot be opened (" + ec.message()
                                             + "), so the scripts in it are not checked");
    }
    std::sort(unread.begin(), unread.end());
    for (const auto& [path, reason] : unread)
        cannotRead(path, reason, report);
    if (scripts.empty() && unread.empty()) {
        report.err << shown(folder)
                   << ": error: there is no .gsc file in this folder or below it, so nothing was checked\n";
        report.unreadable = true;
    }
    std::sort(scripts.begin(), scripts.end());
    for (const fs::path& script : scripts)
        checkFile(script, report);
}

} // namespace

int CheckCommand::run(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err, gsc::Game game)
{
    if (paths.empty()) {
        err << "error: give the .gsc files or folders to check\n";
        return 2;
    }
    Report report(out, err);
    report.game = game;
    for (const std::string& given : paths) {
        const fs::path path = pathOf(given);
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        if (fs::is_regular_file(status))
            checkFile(path, report);
        else if (fs::is_directory(status))
            checkFolder(path, report);
        else if (ec && status.type() != fs::file_type::not_found)
            cannotRead(path, ec.message(), report);
        else
            cannotRead(path, notAFile(fs::symlink_status(path, ec), status), report);
    }
    out << gameLine(report) << counted(report.files, "file") << ", " << counted(report.errors, "error") << ", "
        << counted(report.warnings, "warning") << "\n";
    if (report.unreadable)
        return 2;
    return report.errors > 0 ? 1 : 0;
}

} // namespace app
