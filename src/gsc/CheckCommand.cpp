/*
 * Checks scripts named on their own or found in folders, and returns an exit status. run() sends
 * each path to checkFile() or to checkFolder(), which calls checkFile() for each script it found;
 * findings go to `out`, reading trouble to `err`. One Totals passes through them all and decides
 * the closing line and the status: 2 when something could not be read, else 1 for errors, else 0.
 */
#include "gsc/CheckCommand.h"

#include "gsc/Parser.h"
#include "gsc/ScriptWarnings.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace gsc {

namespace {

namespace fs = std::filesystem;

struct Totals {
    int files = 0;
    int errors = 0;
    int warnings = 0;
    bool unreadable = false;
};

std::string counted(int n, const char* thing)
{
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

void cannotRead(const std::string& path, const std::string& reason, std::ostream& err, Totals& totals)
{
    err << path << ": error: cannot read: " << reason << "\n";
    totals.unreadable = true;
}

// Asked only about files met in a folder; a file named on its own is checked whatever its
// extension. Folding A to Z by hand takes ".GSC" too and does not depend on the locale.
bool isScriptName(const fs::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return extension == ".gsc";
}

// The file's bytes, or nothing when it cannot be read; the reason then goes to `err`. Only called for
// regular files, so that opening never waits on a pipe or a device.
std::optional<std::string> readBytes(const std::string& path, std::ostream& err, Totals& totals)
{
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        cannotRead(path, ec.message(), err, totals);
        return std::nullopt;
    }
    // Checked before the buffer below is made, so that a huge file costs no memory.
    if (size > CheckCommand::kMaxFileSize) {
        cannotRead(path, "it is larger than 16 MiB, which no map script is", err, totals);
        return std::nullopt;
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        cannotRead(path, std::strerror(errno), err, totals);
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file.get());
    if (std::ferror(file.get())) {
        cannotRead(path, std::strerror(errno), err, totals);
        return std::nullopt;
    }
    // The file may have shrunk since its size was taken: 100 bytes expected and 80 read leave 80,
    // without 20 zero bytes at the end.
    bytes.resize(read);
    return bytes;
}

void print(const std::string& path, const Diagnostic& d, std::ostream& out)
{
    out << path << ":" << d.position.line << ":" << d.position.column << ": "
        << (d.severity == Severity::Error ? "error: " : "warning: ") << d.message << "\n";
}

void checkFile(const std::string& path, std::ostream& out, std::ostream& err, Totals& totals)
{
    const std::optional<std::string> bytes = readBytes(path, err, totals);
    if (!bytes)
        return;
    // Counted only once read, so an unreadable file is not in the closing line's file count.
    ++totals.files;
    // Read without keeping the tree: a file of many statements would cost many times its size.
    ScriptWarnings found;
    const ParseResult result = Parser::parse(*bytes, found);
    for (const Diagnostic& d : result.errors)
        print(path, d, out);
    totals.errors += static_cast<int>(result.errors.size());
    // Warnings of a file with errors are neither printed nor counted.
    if (!result.errors.empty())
        return;
    const std::vector<Diagnostic> warnings = found.take();
    for (const Diagnostic& d : warnings)
        print(path, d, out);
    totals.warnings += static_cast<int>(warnings.size());
}

void checkFolder(const std::string& folder, std::ostream& out, std::ostream& err, Totals& totals)
{
    std::vector<fs::path> scripts;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, ec);
    // A failed step ends the walk, but the scripts met so far are still checked, after the folder
    // is reported.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Kept apart from `ec`, so that an entry whose type cannot be told is skipped without
        // ending the walk.
        std::error_code typeError;
        if (it->is_regular_file(typeError) && isScriptName(it->path()))
            scripts.push_back(it->path());
    }
    if (ec)
        cannotRead(folder, ec.message(), err, totals);
    // The walk gives entries in no set order; sorting keeps the output the same from run to run.
    std::sort(scripts.begin(), scripts.end());
    for (const fs::path& script : scripts)
        checkFile(script.string(), out, err, totals);
}

} // namespace

int CheckCommand::run(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err)
{
    if (paths.empty()) {
        err << "error: give the .gsc files or folders to check\n";
        return 2;
    }
    Totals totals;
    for (const std::string& path : paths) {
        std::error_code ec;
        // Links are followed. A missing path may set `ec` as well, so not_found is tested before
        // `ec` to keep its own message.
        const fs::file_status status = fs::status(path, ec);
        if (fs::is_regular_file(status))
            checkFile(path, out, err, totals);
        else if (fs::is_directory(status))
            checkFolder(path, out, err, totals);
        else if (status.type() == fs::file_type::not_found)
            cannotRead(path, "there is no such file or folder", err, totals);
        else if (ec)
            cannotRead(path, ec.message(), err, totals);
        else
            cannotRead(path, "it is not a file or a folder", err, totals);
    }
    out << counted(totals.files, "file") << ", " << counted(totals.errors, "error") << ", "
        << counted(totals.warnings, "warning") << "\n";
    // Tested before the errors: one unreadable path and three errors give 2, not 1.
    if (totals.unreadable)
        return 2;
    return totals.errors > 0 ? 1 : 0;
}

} // namespace gsc
