// The protocol's file:// addresses and the paths they name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lsp {

class FileUri {
public:
    // The path a file:// address names, made absolute and plain (no "." or ".."); none for another kind
    // of address (an editor's unsaved "untitled:" buffer) or one that names no local file.
    static std::optional<std::filesystem::path> pathOf(std::string_view uri);
    // The file:// address of an absolute path, each byte outside the unreserved ones percent-encoded.
    static std::string of(const std::filesystem::path& path);
};

} // namespace lsp
