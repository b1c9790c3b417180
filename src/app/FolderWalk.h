// The walk of `--check FOLDER`: every file of the names it wants below a folder, in the order of their paths.
#pragma once

#include "diagnostic/Diagnostic.h"

#include <filesystem>
#include <functional>
#include <string>
#include <variant>

namespace app {

class FolderWalk {
public:
    struct Visitor {
        // Whether a file of this name is one to check.
        std::function<bool(const std::filesystem::path& name)> wanted;
        // A wanted regular file, with its bytes or why they cannot be read; in the order of the paths.
        std::function<void(const std::filesystem::path& file, std::variant<std::string, diagnostic::Diagnostic> bytes)>
            file;
        // A wanted name that is no regular file: its own status (a link or not) and its target's.
        std::function<void(const std::filesystem::path& entry, std::filesystem::file_status own,
                           std::filesystem::file_status target)>
            notAFile;
        // An entry or a folder that could not be looked at, and why, in the system's words.
        std::function<void(const std::filesystem::path& path, const std::string& reason)> unread;
    };

    // Walks the folder and every folder below it, links to folders followed and a folder reached again
    // (through a link back up) read once, however deep: on POSIX systems by folder descriptor, so that a
    // folder nested past the system's path length is read too, in time linear in the depth; on Windows
    // by path.
    static void walk(const std::filesystem::path& folder, const Visitor& visitor);
};

} // namespace app
