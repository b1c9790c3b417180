#include "files/TextFile.h"

#include "files/FileReplacement.h"
#include "files/SystemCharset.h"

#include <QFile>

#include <filesystem>
#include <variant>

namespace files {

bool TextFile::write(const QString& path, const std::string& text, QString* error, Ending ending,
                     std::optional<KnownFile>* written)
{
    std::optional<QByteArray> bytes = SystemCharset::encode(text, error);
    if (!bytes)
        return false;
    if (ending == Ending::LineBreak)
        bytes->append("\r\n");
    // A file Open would refuse is not written: every file the tool writes, it reads back.
    if (bytes->size() > maxReadSize) {
        *error = QStringLiteral("the text would make a file of %1 bytes, more than the %2 MiB (%3 bytes) that Open "
                                "reads, so nothing was written; shorten the longest field, make the text again and "
                                "save it")
                     .arg(bytes->size())
                     .arg(maxReadSize / (1024 * 1024))
                     .arg(maxReadSize);
        return false;
    }
    if (!FileReplacement::write(path, *bytes, error))
        return false;
    if (written)
        written->emplace(path, ending == Ending::LineBreak ? text + "\r\n" : text);
    return true;
}

std::optional<std::string> TextFile::read(const QString& path, QString* error)
{
#ifdef _WIN32
    const std::filesystem::path file(path.toStdWString());
#else
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
#endif
    const std::variant<std::string, diagnostic::Diagnostic> read = FileBytes::read(file);
    if (const auto* refused = std::get_if<diagnostic::Diagnostic>(&read)) {
        *error = QString::fromStdString(refused->message);
        return std::nullopt;
    }
    const std::string& bytes = std::get<std::string>(read);
    return SystemCharset::decode(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), error);
}

} // namespace files
