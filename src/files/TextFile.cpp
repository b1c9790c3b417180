/*
 * Turns UTF-8 text into a file in one of two character sets, and a file's bytes back into UTF-8.
 * Writing encodes, adds the line break, checks the size and only then replaces the file, so a
 * failure in the earlier steps leaves the old file as it was. Reading tries the system's set first
 * and turns to Windows-1252 only for a caller that asks which set was used.
 */
#include "files/TextFile.h"

#include "files/FileReplacement.h"
#include "files/SystemCharset.h"
#include "files/Windows1252.h"

#include <QFile>

#include <filesystem>
#include <variant>

namespace files {

namespace {

std::optional<QByteArray> inWindows1252(const std::string& text, QString* error)
{
    char32_t refused = 0;
    const std::optional<std::string> bytes = Windows1252::encode(text, &refused);
    if (!bytes) {
        *error = QStringLiteral("the character \"%1\" (U+%2) cannot be written in the file's character set, "
                                "Windows-1252")
                     .arg(QString::fromUcs4(&refused, 1),
                          QStringLiteral("%1").arg(uint(refused), 4, 16, QLatin1Char('0')).toUpper());
        return std::nullopt;
    }
    QByteArray out;
    // Room for the line break the file ends with.
    out.reserve(qsizetype(bytes->size()) + 2);
    out.append(bytes->data(), qsizetype(bytes->size()));
    return out;
}

} // namespace

bool TextFile::write(const QString& path, const std::string& text, QString* error, Ending ending,
                     std::optional<KnownFile>* written, Charset charset)
{
    std::optional<QByteArray> bytes = charset == Charset::Windows1252 ? inWindows1252(text, error)
                                                                      : SystemCharset::encode(text, error);
    if (!bytes)
        return false;
    // The break is added as bytes after encoding and counts towards the limit: a text whose bytes
    // just reach the limit passes with AsGiven, but is two bytes over with LineBreak.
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
    // Recorded only once the replacement has succeeded, and as the UTF-8 text with its break, not
    // as the encoded bytes.
    if (written)
        written->emplace(path, ending == Ending::LineBreak ? text + "\r\n" : text, charset);
    return true;
}

std::optional<std::string> TextFile::read(const QString& path, QString* error, Charset* charset)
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
    // fromRawData() copies nothing, so `read` has to stay alive through this call.
    std::optional<std::string> text = SystemCharset::decode(
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), error);
    if (charset)
        *charset = text ? Charset::System : Charset::Windows1252;
    // Every byte is a character here, so this cannot fail: under a UTF-8 locale a lone 0xE9 is
    // refused above and comes back as U+00E9. *error still holds that first refusal, so the
    // result, not *error, tells success.
    if (!text && charset)
        text = Windows1252::decode(bytes);
    return text;
}

} // namespace files
