/*
 * Keeps a mod's scripts in one vector sorted by their folded call path. The constructor walks the
 * folders, gathers the scripts and sorts once at the end; `find` then searches by halves, and
 * `update` takes one file's entry out and puts the new one in at its sorted place. All of them
 * must order by `text::scriptPathKey`, or `find` would miss scripts that are there.
 */
#include "lsp/ModIndex.h"

#include "files/FileBytes.h"
#include "gsc/SameName.h"
#include "text/Ascii.h"

#include <algorithm>
#include <system_error>
#include <utility>
#include <variant>

namespace lsp {

namespace fs = std::filesystem;

namespace {

std::string utf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool isScript(const fs::path& file)
{
    return gsc::sameName(utf8(file.extension()), ".gsc");
}

std::optional<std::string> readFile(const fs::path& file)
{
    // The diagnostic of a failed read is dropped: callers only need to know that there is no text.
    std::variant<std::string, diagnostic::Diagnostic> read = files::FileBytes::read(file);
    if (auto* bytes = std::get_if<std::string>(&read))
        return std::move(*bytes);
    return std::nullopt;
}

// The call path of a file below the root: its parts joined by `\`, without the extension.
std::optional<std::string> callPathBelow(const fs::path& file, const fs::path& root)
{
    // Works on the names alone, without touching the disk. With the root `/mod`,
    // `/mod/maps/mp/_a.gsc` gives `maps\mp\_a`, while `/other/_a.gsc` gives a relative path
    // beginning with `..` and so no call path.
    const fs::path relative = file.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    fs::path stem = relative;
    stem.replace_extension();
    std::string path;
    for (const fs::path& part : stem) {
        if (!path.empty())
            path += '\\';
        path += utf8(part);
    }
    return path;
}

bool byFoldedPath(const ModIndex::Script& a, const ModIndex::Script& b)
{
    return text::scriptPathKey(a.path) < text::scriptPathKey(b.path);
}

} // namespace

ModIndex::ModIndex(fs::path root) : root_(std::move(root))
{
    // A stack of folders still to read takes the place of recursion, and `entries` counts across
    // all of them.
    std::vector<fs::path> toVisit{root_};
    std::size_t entries = 0;
    while (!toVisit.empty() && entries < kMostEntries) {
        const fs::path folder = std::move(toVisit.back());
        toVisit.pop_back();
        std::error_code ec;
        // A folder that cannot be opened sets `ec`, which ends this loop only; the walk goes on
        // with the next folder.
        for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator() && ++entries <= kMostEntries;
             it.increment(ec)) {
            std::error_code typeError;
            // `symlink_status` describes the link itself, so a link to a folder is not a directory
            // here and is not entered.
            const fs::file_status own = it->symlink_status(typeError);
            if (fs::is_directory(own))
                toVisit.push_back(it->path());
            else if (isScript(it->path()))
                if (const std::optional<std::string> path = callPathBelow(it->path(), root_))
                    if (const std::optional<std::string> text = readFile(it->path()))
                        scripts_.push_back({*path, it->path(), ScriptSymbols::of(*text)});
        }
    }
    std::sort(scripts_.begin(), scripts_.end(), byFoldedPath);
}

const ModIndex::Script* ModIndex::find(std::string_view callPath) const
{
    const std::string wanted = text::scriptPathKey(callPath);
    // `lower_bound` gives the first script not below the wanted key, which may be a different one,
    // hence the comparison after it.
    const auto at = std::lower_bound(
        scripts_.begin(), scripts_.end(), wanted,
        [](const Script& s, const std::string& w) { return text::scriptPathKey(s.path) < w; });
    return at != scripts_.end() && text::scriptPathKey(at->path) == wanted ? &*at : nullptr;
}

void ModIndex::update(const fs::path& file, const std::string* text)
{
    const std::optional<std::string> path = isScript(file) ? callPathBelow(file, root_) : std::nullopt;
    if (!path)
        return;
    const auto same = [&](const Script& s) { return s.file == file; };
    // The old entry goes before the text is read, so the file never has two entries and one that
    // can't be read ends up with none.
    scripts_.erase(std::remove_if(scripts_.begin(), scripts_.end(), same), scripts_.end());
    std::optional<std::string> read = text ? std::optional<std::string>(*text) : readFile(file);
    if (!read)
        return;
    Script script{*path, file, ScriptSymbols::of(*read)};
    // `std::move` only casts here; the script is emptied inside `insert`, after `upper_bound` has
    // compared its path.
    scripts_.insert(std::upper_bound(scripts_.begin(), scripts_.end(), script, byFoldedPath), std::move(script));
}

} // namespace lsp
