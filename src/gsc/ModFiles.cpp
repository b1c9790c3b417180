#include "gsc/ModFiles.h"

#include "files/FileBytes.h"
#include "gsc/Parser.h"
#include "gsc/SameName.h"
#include "gsc/ScriptSink.h"
#include "gsc/ScriptWarnings.h"
#include "text/Ascii.h"

#include <algorithm>
#include <climits>
#include <system_error>
#include <variant>

namespace gsc {

namespace fs = std::filesystem;

namespace {

std::string utf8Name(const fs::path& path)
{
    const std::u8string name = path.filename().u8string();
    return std::string(name.begin(), name.end());
}

// The parts of a call path; none when a part is empty or names a folder relatively, which no call does.
std::vector<std::string_view> partsOf(std::string_view path)
{
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t cut = std::min(path.find_first_of("\\/"), path.size());
        const std::string_view part = path.substr(0, cut);
        if (part.empty() || part == "." || part == "..")
            return {};
        parts.push_back(part);
        if (cut == path.size())
            return parts;
        path.remove_prefix(cut + 1);
    }
}

// Keeps of a reading only what an outline needs, so that a large script of the mod costs little more
// than its bytes.
class OutlineReading : public ScriptSink {
public:
    void statement(const Statement& statement) override { effects.statement(statement); }
    void function(const Function& function) override
    {
        functions.push_back({std::string(function.name), static_cast<int>(function.parameters.size())});
    }

    std::vector<ScriptOutline::Function> functions;
    ScriptWarnings effects;
};

// The outline of a script's text.
ScriptOutline outlineOfText(std::string_view text)
{
    // A byte-order mark an editor put before the script is no part of it, as when the file is checked.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    OutlineReading reading;
    const ParseResult read = Parser::parse(text, reading);
    ScriptOutline outline(std::move(reading.functions));
    outline.complete = read.errors.empty();
    outline.effects = reading.effects.loaded();
    return outline;
}

// The script's outline; an incomplete one when it cannot be read whole.
ScriptOutline outlineOf(const fs::path& file)
{
    const std::variant<std::string, Diagnostic> read = files::FileBytes::read(file);
    if (const auto* bytes = std::get_if<std::string>(&read))
        return outlineOfText(*bytes);
    ScriptOutline unread;
    unread.complete = false;
    return unread;
}

} // namespace

ModFiles::Folder& ModFiles::folderAt(const fs::path& path)
{
    if (const auto known = foldersByPath_.find(path); known != foldersByPath_.end())
        return *known->second;
    Folder& folder = folders_.emplace_back();
    std::error_code ec;
    for (fs::directory_iterator it(path, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        folder.entries.push_back({it->path(), lowerName(utf8Name(it->path())), std::nullopt, nullptr});
    std::sort(folder.entries.begin(), folder.entries.end(),
              [](const Entry& a, const Entry& b) { return a.name != b.name ? a.name < b.name : a.path < b.path; });
    for (std::size_t i = folder.entries.size(); i-- > 0;)
        folder.firstOf[folder.entries[i].name] = i;
    foldersByPath_.emplace(path, &folder);
    return folder;
}

ModFiles::Folder& ModFiles::folderOf(Entry& entry)
{
    if (!entry.folder)
        entry.folder = &folderAt(entry.path);
    return *entry.folder;
}

ModFiles::Entry* ModFiles::entryNamed(Folder& folder, const std::string& name, fs::file_type kind)
{
    const auto first = folder.firstOf.find(name);
    if (first == folder.firstOf.end())
        return nullptr;
    for (std::size_t i = first->second; i < folder.entries.size() && folder.entries[i].name == name; ++i) {
        Entry& entry = folder.entries[i];
        if (!entry.type) {
            std::error_code ec;
            entry.type = fs::status(entry.path, ec).type();
        }
        if (*entry.type == kind)
            return &entry;
    }
    return nullptr;
}

namespace {

using PathText = fs::path::string_type;

// The folder above, by the text of the path: a path thousands of folders deep is costly to take apart
// into its parts at every step up. The root is its own folder above.
PathText folderAbove(const PathText& folder)
{
#ifdef _WIN32
    const std::size_t cut = folder.find_last_of(L"\\/");
#else
    const std::size_t cut = folder.find_last_of('/');
#endif
    if (cut == PathText::npos)
        return folder;
    PathText above = folder.substr(0, cut);
    // `/` and `C:\` keep their separator.
    if (above.empty() || (above.size() == 2 && above[1] == ':'))
        above = folder.substr(0, cut + 1);
    return above;
}

bool holdsMaps(const PathText& folder)
{
#if defined(PATH_MAX) && !defined(_WIN32)
    // A folder whose path is past the system's length cannot be opened by it.
    if (folder.size() >= PATH_MAX)
        return false;
#endif
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(folder), ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (sameName(utf8Name(it->path()), "maps") && it->is_directory(typeError))
            return true;
    }
    return false;
}

} // namespace

fs::path ModFiles::rootOf(const fs::path& file)
{
    std::error_code ec;
    const fs::path folder = fs::absolute(file, ec).lexically_normal().parent_path();
    if (ec)
        return {};
    // Each folder passed on the way up is kept with the root found, so that the scripts of a deep tree
    // do not each walk up all of it.
    std::vector<PathText> passed;
    PathText root;
    for (PathText at = folder.native();;) {
        if (const auto known = roots_.find(at); known != roots_.end()) {
            root = known->second;
            break;
        }
        passed.push_back(at);
        if (holdsMaps(at)) {
            root = at;
            break;
        }
        PathText above = folderAbove(at);
        if (above == at)
            break;
        at = std::move(above);
    }
    for (PathText& at : passed)
        roots_.emplace(std::move(at), root);
    return root;
}

const fs::path* ModFiles::fileOf(Root& root, std::string_view callPath)
{
    const std::vector<std::string_view> parts = partsOf(callPath);
    if (parts.empty())
        return nullptr;
    Folder* at = root.folder;
    for (std::size_t i = 0;; ++i) {
        const bool last = i + 1 == parts.size();
        std::string wanted = lowerName(parts[i]);
        if (last)
            wanted += ".gsc";
        Entry* entry = entryNamed(*at, wanted, last ? fs::file_type::regular : fs::file_type::directory);
        if (!entry)
            return nullptr;
        if (last)
            return &entry->path;
        at = &folderOf(*entry);
    }
}

const ModFiles::Found* ModFiles::find(const fs::path& root, std::string_view callPath)
{
    if (root.empty())
        return nullptr;
    auto place = scripts_.find(root);
    if (place == scripts_.end()) {
        place = scripts_.emplace(root, Root{}).first;
        place->second.folder = &folderAt(root);
    }
    Root& below = place->second;
    std::string key = text::scriptPathKey(callPath);
    if (const auto known = below.scripts.find(key); known != below.scripts.end())
        return &known->second;
    // A path with no script is looked for again at each call, which costs a look-up a part: kept, each of
    // 700,000 paths that name nothing would hold several times its length.
    const fs::path* file = fileOf(below, callPath);
    if (!file)
        return nullptr;
    const std::string* const edited = edited_ ? edited_(*file) : nullptr;
    Found found{*file, edited ? outlineOfText(*edited) : outlineOf(*file)};
    return &below.scripts.emplace(std::move(key), std::move(found)).first->second;
}

} // namespace gsc
