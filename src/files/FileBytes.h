// A file's bytes as they stand, read whole: the one way a script or arena file is read from disk.
#pragma once

#include "diagnostic/Diagnostic.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>

namespace files {

class FileBytes {
public:
    // Larger files are refused unread: far more than any map script or arena file.
    static constexpr std::size_t kMaxSize = 16u << 20;

    // The file's bytes, or why they cannot be read, the diagnostic naming the file (UTF-8) and saying the
    // reason alone: a folder, pipe, socket or device is refused before anything waits on it (NotAFile),
    // a file larger than kMaxSize unread, even one that grows while it is read (TooLarge), and any
    // failure of the system with the system's words (Unreadable). One file for POSIX systems, one for
    // Windows.
    static std::variant<std::string, diagnostic::Diagnostic> read(const std::filesystem::path& path);

    // The file's name as a diagnostic gives it: UTF-8 on Windows, the bytes elsewhere.
    static std::string nameOf(const std::filesystem::path& path);
};

} // namespace files
