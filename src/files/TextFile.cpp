#include "files/TextFile.h"

#include "files/FileReplacement.h"
#include "files/SystemCharset.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
// windows.h names its own message box function by a macro, which would rename the shell's MessageBox.
#undef MessageBox
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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

QString notRegular(const char* kind)
{
    return QStringLiteral("it is %1, not a regular file").arg(QLatin1String(kind));
}

// Opens a regular file for reading, and nothing else: opening a pipe would wait for good for a
// writer, and a device or folder holds no script.
bool openRegular(QFile& file, const QString& path, QString* error)
{
#ifdef _WIN32
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        *error = notRegular(info.isDir() ? "a folder" : "a device or a pipe");
        return false;
    }
    clearSystemError();
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = reason(file);
        return false;
    }
    return true;
#else
    // Without blocking, so that a pipe is seen for what it is before anything waits on it.
    clearSystemError();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *error = qt_error_string(errno);
        return false;
    }
    struct stat status {};
    const char* kind = nullptr;
    if (::fstat(fd, &status) != 0)
        kind = "of a kind the system cannot tell";
    else if (S_ISDIR(status.st_mode))
        kind = "a folder";
    else if (S_ISFIFO(status.st_mode))
        kind = "a pipe";
    else if (S_ISSOCK(status.st_mode))
        kind = "a socket";
    else if (!S_ISREG(status.st_mode))
        kind = "a device";
    if (kind || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        *error = kind ? notRegular(kind) : qt_error_string(errno);
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *error = reason(file);
        ::close(fd);
        return false;
    }
    return true;
#endif
}

} // namespace

bool TextFile::write(const QString& path, const std::string& text, QString* error, Ending ending)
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
    return FileReplacement::write(path, *bytes, error);
}

std::optional<std::string> TextFile::read(const QString& path, QString* error)
{
    QFile file;
    if (!openRegular(file, path, error))
        return std::nullopt;
    // One byte past the limit tells a file that is too large without reading it whole, even one that
    // grows while it is read.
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
    return SystemCharset::decode(bytes, error);
}

} // namespace files
