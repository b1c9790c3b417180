#include "files/TextFile.h"

#include "files/SystemCharset.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
// windows.h names its own message box function by a macro, which would rename the shell's MessageBox.
#undef MessageBox
#endif

namespace files {

namespace {

// Forgets the system's last error, so that a step that fails without one is not given an older one.
void clearSystemError()
{
    errno = 0;
#ifdef _WIN32
    SetLastError(0);
#endif
}

// Why the step just taken on the file failed. Qt records the system's reason for most failures, but
// not for a write that stops part-way (a disk that fills mid-text): that one is still the system's last
// error, which nothing has touched since.
QString reason(const QFileDevice& file)
{
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    const QString system = qt_error_string();
    return system.isEmpty() ? file.errorString() : system;
}

} // namespace

bool TextFile::write(const QString& path, const std::string& text, QString* error)
{
    std::optional<QByteArray> bytes = SystemCharset::encode(QString::fromStdString(text), error);
    if (!bytes)
        return false;
    bytes->append("\r\n");

    // The text goes to a temporary file beside the target, which replaces the target only when whole.
    // Unbuffered, so a full disk fails the write itself: a failure while flushing at commit would go
    // unnoticed and replace the target with a short file.
    QSaveFile file(path);
    clearSystemError();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = reason(file);
        return false;
    }
    clearSystemError();
    if (file.write(*bytes) != bytes->size()) {
        *error = reason(file);
        file.cancelWriting();
        return false;
    }
    clearSystemError();
    if (!file.commit()) {
        *error = reason(file);
        return false;
    }
    return true;
}

std::optional<std::string> TextFile::read(const QString& path, QString* error)
{
    QFile file(path);
    clearSystemError();
    if (!file.open(QIODevice::ReadOnly)) {
        *error = reason(file);
        return std::nullopt;
    }
    // One byte past the limit tells a file that is too large without reading it whole, even one whose
    // size the system does not know in advance (a pipe, a device).
    QByteArray bytes;
    while (bytes.size() <= maxReadSize) {
        clearSystemError();
        const QByteArray chunk = file.read(maxReadSize + 1 - bytes.size());
        if (file.error() != QFileDevice::NoError) {
            *error = reason(file);
            return std::nullopt;
        }
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (bytes.size() > maxReadSize) {
        *error = QStringLiteral("it is larger than %1 MiB").arg(maxReadSize / (1024 * 1024));
        return std::nullopt;
    }
    const std::optional<QString> text = SystemCharset::decode(bytes, error);
    if (!text)
        return std::nullopt;
    return text->toStdString();
}

} // namespace files
