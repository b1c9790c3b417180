#include "files/FileReplacement.h"

#include <QSaveFile>

#include <cerrno>

#include <windows.h>

namespace files {

namespace {

// Forgets the system's last error, so that a step that fails without one is not given an older one.
void clearSystemError()
{
    errno = 0;
    SetLastError(0);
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

bool FileReplacement::write(const QString& path, const QByteArray& bytes, QString* error)
{
    // Unbuffered, so a full disk fails the write itself: a failure while flushing at commit would go
    // unnoticed and replace the target with a short file.
    QSaveFile file(path);
    clearSystemError();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = reason(file);
        return false;
    }
    clearSystemError();
    if (file.write(bytes) != bytes.size()) {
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

} // namespace files
