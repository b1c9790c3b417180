// Text files in the system's 8-bit character set: written as the text and one CR LF, replacing an old file
// whole or not at all; read back whole, up to 16 MiB.
#pragma once

#include <QString>

#include <optional>
#include <string>

namespace files {

class TextFile {
public:
    // The largest file read() takes: far more than any map script or arena file.
    static constexpr qint64 maxReadSize = 16 * 1024 * 1024;

    // Writes the file; on failure returns false with the reason in *error. A text the system's character
    // set cannot hold is refused before anything is written.
    static bool write(const QString& path, const std::string& text, QString* error);
    // The same with the text alone, no line break added: a file edited in place keeps its own ending.
    static bool writeAsIs(const QString& path, const std::string& text, QString* error);

    // The file's whole text, line breaks as they stand; on failure nothing, with the reason in *error.
    static std::optional<std::string> read(const QString& path, QString* error);
};

} // namespace files
