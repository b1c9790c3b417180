// Text file output: the text, then one CR LF, in the system's 8-bit encoding; an existing file is replaced whole or not at all.
#pragma once

#include <QString>

#include <string>

class QWidget;

namespace shell {

class TextFile {
public:
    // Writes the file; on failure tells the user which path failed and why, and leaves any old file as it was.
    static bool save(QWidget* parent, const QString& path, const std::string& text);

    // Writes the file; on failure returns false with the system's reason in *error.
    static bool write(const QString& path, const std::string& text, QString* error);

    // Test seam: the next write takes only this many bytes and then fails as a full disk does.
    static void failNextWriteAfter(qint64 bytes);

private:
    static qint64& writeLimit();
};

} // namespace shell
