/*
 * Holds the open scripts in two maps that must change together: the documents by address, and the
 * addresses by file. Opening and editing both go through setText, which works out the named paths
 * anew, so that callersOf can compare sets without reading texts again. editedText goes the other
 * way, from a file to its address and on to the document.
 */
#include "lsp/Documents.h"

#include "gsc/SameName.h"
#include "lsp/FileUri.h"
#include "text/Ascii.h"

namespace lsp {

namespace fs = std::filesystem;

namespace {

bool isPathByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '\\'
           || c == '/';
}

} // namespace

std::set<std::string, std::less<>> namedPaths(std::string_view text)
{
    std::set<std::string, std::less<>> names;
    // The search goes on behind both colons, and the path is read backwards from them. A `::name`
    // without a path adds nothing.
    for (std::size_t at = text.find("::"); at != std::string_view::npos; at = text.find("::", at + 2)) {
        std::size_t begin = at;
        while (begin > 0 && isPathByte(text[begin - 1]))
            --begin;
        if (begin < at)
            names.insert(text::scriptPathKey(text.substr(begin, at - begin)));
    }
    constexpr std::string_view kInclude = "#include";
    for (std::size_t at = text.find(kInclude); at != std::string_view::npos; at = text.find(kInclude, at + 1)) {
        std::size_t begin = at + kInclude.size();
        while (begin < text.size() && (text[begin] == ' ' || text[begin] == '\t'))
            ++begin;
        std::size_t end = begin;
        while (end < text.size() && isPathByte(text[end]))
            ++end;
        if (end > begin)
            names.insert(text::scriptPathKey(text.substr(begin, end - begin)));
    }
    return names;
}

std::optional<std::string> callPathOf(const fs::path& file, const fs::path& root)
{
    const std::u8string extension = file.extension().u8string();
    if (root.empty()
        || !gsc::sameName(std::string_view(reinterpret_cast<const char*>(extension.data()), extension.size()), ".gsc"))
        return std::nullopt;
    const fs::path relative = file.lexically_relative(root);
    // The relative path is empty when the two share no root, as on different drives, and begins
    // with `..` when the file lies outside.
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    // For root/maps/mp/_fx.gsc this is `maps/mp/_fx`, which the key turns into the form that
    // `names` holds, so the two can be compared.
    const std::u8string generic = fs::path(relative).replace_extension().generic_u8string();
    return text::scriptPathKey(std::string_view(reinterpret_cast<const char*>(generic.data()), generic.size()));
}

Document& Documents::open(const std::string& uri, std::string text, int version)
{
    // An address opened twice starts from a new Document, so that nothing, such as the games of
    // its last check, is carried over. References to the old one end here.
    close(uri);
    Document& document = byUri_[uri];
    document.uri = uri;
    document.file = FileUri::pathOf(uri);
    if (document.file)
        uriByFile_[*document.file] = uri;
    setText(document, std::move(text), version);
    return document;
}

Document* Documents::find(std::string_view uri)
{
    const auto found = byUri_.find(uri);
    return found == byUri_.end() ? nullptr : &found->second;
}

const Document* Documents::find(std::string_view uri) const
{
    const auto found = byUri_.find(uri);
    return found == byUri_.end() ? nullptr : &found->second;
}

void Documents::setText(Document& document, std::string text, int version)
{
    document.text = std::move(text);
    document.version = version;
    // Must follow the move above, since it reads the document's new text.
    document.names = namedPaths(document.text);
}

void Documents::close(std::string_view uri)
{
    const auto found = byUri_.find(uri);
    if (found == byUri_.end())
        return;
    // The file's entry goes first, because its key is read from the document that the last line
    // destroys.
    if (found->second.file)
        uriByFile_.erase(*found->second.file);
    byUri_.erase(found);
}

std::vector<std::string> Documents::callersOf(const Document& document, gsc::KnownScripts& known) const
{
    std::vector<std::string> callers;
    if (!document.file)
        return callers;
    for (const auto& [uri, other] : byUri_) {
        if (&other == &document || !other.file || other.names.empty())
            continue;
        // The root is that of the script that might call, not of the document: the same file can
        // have another call path, or none, under another root.
        const std::optional<std::string> path = callPathOf(*document.file, known.rootOf(*other.file));
        if (path && other.names.contains(*path))
            callers.push_back(uri);
    }
    return callers;
}

// The pointer leads into the stored document, so it holds until that document is closed or opened
// again; setText changes the text behind it.
const std::string* Documents::editedText(const fs::path& file) const
{
    const auto found = uriByFile_.find(file);
    if (found == uriByFile_.end())
        return nullptr;
    const Document* document = find(found->second);
    return document ? &document->text : nullptr;
}

} // namespace lsp
