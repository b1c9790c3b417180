#include "files/TextFile.h"

#include "files/SystemCharset.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

#ifndef _WIN32
// The kernel's rule for protected symlinks, applied by the tool itself since the path it is given may
// come from a dialog: in a folder anyone may write to with the sticky bit (/tmp), a link owned by
// neither the saving user nor the folder's owner may have been planted to replace a file elsewhere.
bool plantedLink(const QString& path)
{
    struct stat link {};
    if (::lstat(QFile::encodeName(path).constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return false;
    struct stat folder {};
    const QByteArray parent = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::stat(parent.constData(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return shared && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid;
}

// What the replaced file had: its permission bits and owner go to the new file.
struct Replaced {
    bool existed = false;
    struct stat status {};
};

Replaced replaced(const QString& path)
{
    Replaced old;
    old.existed = ::stat(QFile::encodeName(path).constData(), &old.status) == 0 && S_ISREG(old.status.st_mode);
    return old;
}

// The new file keeps the old one's mode, and its owner and group as far as the saving user may set them.
void keep(const Replaced& old, const QString& path)
{
    if (!old.existed)
        return;
    const QByteArray target = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    if (::chown(target.constData(), old.status.st_uid, old.status.st_gid) != 0) {
        // Only root may give a file away; anyone may keep a group they belong to. Failing both, the new
        // file stays the saving user's.
        const int groupKept = ::chown(target.constData(), uid_t(-1), old.status.st_gid);
        static_cast<void>(groupKept);
    }
    ::chmod(target.constData(), old.status.st_mode & 07777);
}
#endif

// The text, then `ending`, in place of the file at `path`.
bool replaceFile(const QString& path, const std::string& text, const char* ending, QString* error)
{
    std::optional<QByteArray> bytes = SystemCharset::encode(text, error);
    if (!bytes)
        return false;
    bytes->append(ending);

#ifndef _WIN32
    if (plantedLink(path)) {
        *error = QStringLiteral("it is a link that another user made in a shared folder, so it is not followed; "
                                "save under another name");
        return false;
    }
    const Replaced old = replaced(path);
#endif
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
#ifndef _WIN32
    keep(old, path);
#endif
    return true;
}

} // namespace

bool TextFile::write(const QString& path, const std::string& text, QString* error)
{
    return replaceFile(path, text, "\r\n", error);
}

bool TextFile::writeAsIs(const QString& path, const std::string& text, QString* error)
{
    return replaceFile(path, text, "", error);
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
