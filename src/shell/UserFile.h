// A text file the user saves or opens from a window: a failure is told in a message box that names
// the file and the reason.
#pragma once

#include "files/KnownFile.h"
#include "files/TextFile.h"
#include "shell/ReplaceQuestion.h"

#include <QString>

#include <optional>
#include <string>

class QWidget;

namespace shell {

class UserFile {
public:
    // Writes the file; on failure tells the user which path failed and why, and leaves any old file as it was.
    // Once written, the file as written goes to *written, if given.
    static bool save(QWidget* parent, const QString& path, const std::string& text,
                     files::TextFile::Ending ending = files::TextFile::Ending::LineBreak,
                     std::optional<files::KnownFile>* written = nullptr,
                     files::TextFile::Charset charset = files::TextFile::Charset::System);

    // Before a save replaces the file a window last opened or saved: whether it is still that file, and
    // if not, what the user chose once told what became of it. Replace when nothing changed.
    static ReplaceQuestion::Answer beforeReplacing(QWidget* parent, const files::KnownFile& known,
                                                   const files::KnownFile::Words& words);

    // The file's whole text, line breaks as they stand; on failure tells the user which path failed and why.
    // Given `charset`, a file the system's set cannot read is read in Windows-1252, as TextFile::read does.
    static std::optional<std::string> load(QWidget* parent, const QString& path,
                                           files::TextFile::Charset* charset = nullptr);
};

} // namespace shell
