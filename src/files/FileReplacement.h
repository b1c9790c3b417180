// A file written whole or not at all: the bytes go to a new file beside it, which takes the old one's
// place only once complete.
#pragma once

#include <QByteArray>
#include <QString>

namespace files {

class FileReplacement {
public:
    // Writes the file; on failure returns false with the system's reason in *error, and any old file
    // stays as it was. A replaced file's permissions, and its owner as far as the saving user may set
    // it, go to the new file.
    static bool write(const QString& path, const QByteArray& bytes, QString* error);
};

} // namespace files
