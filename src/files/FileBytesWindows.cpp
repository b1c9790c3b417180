/*
 * Reads a file on Windows: the path's status rules out folders and other non-files, then a C
 * stream feeds bytes::readAll, which keeps the size limit.
 */
#include "files/FileBytes.h"
#include "files/FileBytesRead.h"

#include <cstdio>
#include <memory>

namespace files {

std::variant<std::string, diagnostic::Diagnostic> FileBytes::read(const std::filesystem::path& path)
{
    // Windows has no pipes or devices among a folder's files; a folder is told apart before it is opened.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status))
        return bytes::notAFile(path, "a folder");
    // A path that does not exist passes both checks, so that _wfopen fails and errno gives the
    // reason.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return bytes::notAFile(path, "a device or a pipe");
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(_wfopen(path.c_str(), L"rb"), std::fclose);
    if (!file)
        return bytes::unreadable(path, errno);
    return bytes::readAll(
        path,
        [&file](char* buffer, std::size_t size) -> long long {
            const std::size_t got = std::fread(buffer, 1, size, file.get());
            // A short count can mean the end or a failure; ferror tells them apart, as readAll
            // takes 0 for the end.
            return std::ferror(file.get()) ? -1 : static_cast<long long>(got);
        },
        std::filesystem::is_regular_file(status) ? static_cast<std::size_t>(std::filesystem::file_size(path, ec)) : 0);
}

} // namespace files
