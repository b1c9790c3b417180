// A text file the user saves or opens from a window: a failure is told in a message box that names
// the file and the reason.
#pragma once

#include <QString>

#include <optional>
#include <string>

class QWidget;

namespace shell {

class UserFile {
public:
    // Writes the file; on failure tells the user which path failed and why, and leaves any old file as it was.
    static bool save(QWidget* parent, const QString& path, const std::string& text);
    // The same for the whole text of a file edited in place, which ends as it ends.
    static bool saveAsIs(QWidget* parent, const QString& path, const std::string& text);

    // The file's whole text, line breaks as they stand; on failure tells the user which path failed and why.
    static std::optional<std::string> load(QWidget* parent, const QString& path);
};

} // namespace shell
