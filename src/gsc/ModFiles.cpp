#include "gsc/ModFiles.h"

#include "files/FileBytes.h"
#include "gsc/Parser.h"
#include "gsc/SameName.h"
#include "gsc/ScriptSink.h"
#include "gsc/ScriptWarnings.h"

#include <algorithm>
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

std::string foldedPath(std::string_view path)
{
    std::string folded(path);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (c == '/')
            c = '\\';
    }
    return folded;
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

const std::vector<fs::path>& ModFiles::entriesOf(const fs::path& folder)
{
    if (const auto known = entries_.find(folder); known != entries_.end())
        return known->second;
    std::vector<fs::path> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        entries.push_back(it->path());
    // In name order, so that of two names differing only in letter case the same one is taken each run.
    std::sort(entries.begin(), entries.end());
    return entries_.emplace(folder, std::move(entries)).first->second;
}

fs::path ModFiles::rootOf(const fs::path& file)
{
    std::error_code ec;
    const fs::path folder = fs::absolute(file, ec).lexically_normal().parent_path();
    if (ec)
        return {};
    if (const auto known = roots_.find(folder); known != roots_.end())
        return known->second;
    fs::path root;
    for (fs::path at = folder; root.empty(); at = at.parent_path()) {
        for (const fs::path& entry : entriesOf(at)) {
            std::error_code typeError;
            if (sameName(utf8Name(entry), "maps") && fs::is_directory(entry, typeError)) {
                root = at;
                break;
            }
        }
        if (at == at.parent_path())
            break;
    }
    return roots_.emplace(folder, root).first->second;
}

std::optional<fs::path> ModFiles::fileOf(const fs::path& root, std::string_view callPath)
{
    const std::vector<std::string_view> parts = partsOf(callPath);
    if (root.empty() || parts.empty())
        return std::nullopt;
    fs::path at = root;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        const std::string wanted = last ? std::string(parts[i]) + ".gsc" : std::string(parts[i]);
        const std::vector<fs::path>& entries = entriesOf(at);
        const auto match = std::find_if(entries.begin(), entries.end(), [&](const fs::path& entry) {
            std::error_code typeError;
            return sameName(utf8Name(entry), wanted)
                   && (last ? fs::is_regular_file(entry, typeError) : fs::is_directory(entry, typeError));
        });
        if (match == entries.end())
            return std::nullopt;
        at = *match;
    }
    return at;
}

const ModFiles::Found* ModFiles::find(const fs::path& root, std::string_view callPath)
{
    auto key = std::make_pair(root, foldedPath(callPath));
    if (const auto known = scripts_.find(key); known != scripts_.end())
        return known->second ? &*known->second : nullptr;
    std::optional<Found> found;
    if (const std::optional<fs::path> file = fileOf(root, callPath)) {
        const std::string* const edited = edited_ ? edited_(*file) : nullptr;
        found = Found{*file, edited ? outlineOfText(*edited) : outlineOf(*file)};
    }
    const auto stored = scripts_.emplace(std::move(key), std::move(found)).first;
    return stored->second ? &*stored->second : nullptr;
}

} // namespace gsc
