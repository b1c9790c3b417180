// Text files in the system's 8-bit character set: written as the text and one CR LF (or the text alone),
// replacing an old file whole or not at all; read back whole, up to 16 MiB.
#pragma once

#include "files/Charset.h"
#include "files/FileBytes.h"
#include "files/KnownFile.h"

#include <QString>

#include <optional>
#include <string>

namespace files {

class TextFile {
public:
    // The largest file read() takes: far more than any map script or arena file.
    static constexpr qint64 maxReadSize = FileBytes::kMaxSize;

    // What follows the text in the file: one CR LF, as the tool's own files end, or nothing, for a
    // file's own text that must come back as it was read.
    enum class Ending { LineBreak, AsGiven };

    using Charset = files::Charset;

    // Writes the file in `charset`; on failure returns false with the reason in *error. A text the
    // character set cannot hold is refused before anything is written. Once written, the file as
    // written goes to *written, if given.
    static bool write(const QString& path, const std::string& text, QString* error, Ending ending = Ending::LineBreak,
                      std::optional<KnownFile>* written = nullptr, Charset charset = Charset::System);

    // The file's whole text as FileBytes reads it, line breaks as they stand, in UTF-8; on failure
    // nothing, with the reason in *error. Given `charset`, a file the system's set cannot read is read in
    // Windows-1252, and *charset tells which set was used.
    static std::optional<std::string> read(const QString& path, QString* error, Charset* charset = nullptr);
};

} // namespace files
