// A text file the user saves or opens from a window: a failure is told in a message box that names
// the file and the reason.
#pragma once

#include "files/TextFile.h"

#include <QString>

#include <optional>
#include <string>

class QWidget;

namespace shell {

class UserFile {
public:
    // Writes the file; on failure tells the user which path failed and why, and leaves any old file as it was.
    static bool save(QWidget* parent, const QString& path, const std::string& text,
                     files::TextFile::Ending ending = files::TextFile::Ending::LineBreak);

    // The file's whole text, line breaks as they stand; on failure tells the user which path failed and why.
    static std::optional<std::string> load(QWidget* parent, const QString& path);
};

} // namespace shell
