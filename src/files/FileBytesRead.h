// What the two systems' FileBytes share: the refusals, and reading an open file to one byte past the limit.
#pragma once

#include "files/FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace files::bytes {

inline diagnostic::Diagnostic refused(const std::filesystem::path& path, diagnostic::Code code, std::string reason)
{
    diagnostic::Diagnostic d;
    d.code = code;
    d.message = std::move(reason);
    d.file = FileBytes::nameOf(path);
    return d;
}

inline diagnostic::Diagnostic notAFile(const std::filesystem::path& path, const char* kind)
{
    return refused(path, diagnostic::Code::NotAFile, std::string("it is ") + kind + ", not a regular file");
}

inline diagnostic::Diagnostic unreadable(const std::filesystem::path& path, int error)
{
    return refused(path, diagnostic::Code::Unreadable, std::strerror(error));
}

// `chunk(buffer, size)` reads into the buffer and gives the bytes read, 0 at the end, or a negative
// number on failure with errno set. Reads on to one byte past the limit, so a file that grows while it
// is read is refused too. `expected` is the size the file had when opened: the buffer is taken at that
// size plus the byte past it at once, so that a 16 MiB script is not copied through every doubling
// (which held one and a half times the file at the last one).
template <typename Read>
std::variant<std::string, diagnostic::Diagnostic> readAll(const std::filesystem::path& path, Read chunk,
                                                          std::size_t expected = 0)
{
    std::string bytes;
    std::size_t size = 0;
    bytes.resize(std::min(FileBytes::kMaxSize, expected) + 1);
    for (;;) {
        if (size == bytes.size())
            bytes.resize(std::min(FileBytes::kMaxSize + 1, std::max<std::size_t>(2 * size, 64 * 1024)));
        errno = 0;
        const long long got = chunk(bytes.data() + size, bytes.size() - size);
        if (got < 0)
            return unreadable(path, errno);
        if (got == 0)
            break;
        size += static_cast<std::size_t>(got);
        if (size > FileBytes::kMaxSize)
            return refused(path, diagnostic::Code::TooLarge, "it is larger than 16 MiB, which no map script is");
    }
    bytes.resize(size);
    return bytes;
}

} // namespace files::bytes
