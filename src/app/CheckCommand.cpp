#include "app/CheckCommand.h"

#include "app/FolderWalk.h"

#include "arena/ArenaFileReader.h"
#include "files/FileBytes.h"
#include "gsc/FileProblems.h"
#include "gsc/KnownScripts.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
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
    // Where no game is chosen, what the scripts of the folder being checked name, for those that name none.
    std::optional<gsc::GameEvidence::Verdict> folder;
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

// One file, named or found below a folder, read once: checked as what it is.
void checkBytes(const fs::path& path, std::variant<std::string, Diagnostic> read, Report& report)
{
    if (const auto* refused = std::get_if<Diagnostic>(&read)) {
        cannotRead(path, refused->message, report);
        return;
    }
    ++report.files;
    std::string_view text = std::get<std::string>(read);
    if (!hasExtension(path, ".arena")) {
        std::optional<gsc::GameEvidence::Verdict> game;
        for (const Diagnostic& d : gsc::FileProblems::ofScript(text, path, report.known, report.game, &game,
                                                               report.folder ? &*report.folder : nullptr))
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

// Every script and arena file below the folder, in the order of their paths; what cannot be read is
// reported after them, sorted, and the walk goes on through the rest.
// A mod is for one game: where none is chosen, its scripts are read once first for what they name.
std::optional<gsc::GameEvidence::Verdict> gameOfFolder(const fs::path& folder, Report& report)
{
    std::vector<std::pair<std::string, gsc::GameEvidence::Verdict>> scripts;
    FolderWalk::Visitor visitor;
    visitor.wanted = [](const fs::path& name) { return hasExtension(name, ".gsc"); };
    visitor.file = [&](const fs::path& file, std::variant<std::string, Diagnostic> bytes) {
        if (const auto* text = std::get_if<std::string>(&bytes))
            if (std::optional<gsc::GameEvidence::Verdict> game = gsc::FileProblems::gameOf(*text, file, report.known))
                scripts.emplace_back(shown(file), std::move(*game));
    };
    visitor.notAFile = [](const fs::path&, fs::file_status, fs::file_status) {};
    visitor.unread = [](const fs::path&, const std::string&) {};
    FolderWalk::walk(folder, visitor);
    return gsc::GameEvidence::ofFolder(scripts);
}

void checkFolder(const fs::path& folder, Report& report)
{
    if (report.game == Game::Any)
        report.folder = gameOfFolder(folder, report);
    std::vector<std::pair<fs::path, std::string>> unread;
    bool found = false;
    FolderWalk::Visitor visitor;
    visitor.wanted = [](const fs::path& name) { return hasExtension(name, ".gsc") || hasExtension(name, ".arena"); };
    visitor.file = [&report, &found](const fs::path& file, std::variant<std::string, Diagnostic> bytes) {
        found = true;
        checkBytes(file, std::move(bytes), report);
    };
    visitor.notAFile = [&unread](const fs::path& entry, fs::file_status own, fs::file_status target) {
        unread.emplace_back(entry, notAFile(own, target));
    };
    visitor.unread = [&unread](const fs::path& path, const std::string& reason) { unread.emplace_back(path, reason); };
    FolderWalk::walk(folder, visitor);
    report.folder.reset();
    std::sort(unread.begin(), unread.end());
    for (const auto& [path, reason] : unread)
        cannotRead(path, reason, report);
    if (!found && unread.empty()) {
        report.err << shown(folder)
                   << ": error: there is no .gsc or .arena file in this folder or below it, so nothing was checked\n";
        report.unreadable = true;
    }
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
            checkBytes(path, files::FileBytes::read(path), report);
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
