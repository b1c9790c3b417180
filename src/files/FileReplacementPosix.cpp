#include "files/FileReplacement.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// The temporary file's name: ".<name>.<six letters or digits>.tavrik-save", hidden beside the target.
constexpr char kSuffix[] = ".tavrik-save";
constexpr int kSuffixSize = sizeof kSuffix - 1;
constexpr int kRandomSize = 6;
// The longest file name the system takes, and so the most of the target's name the temporary name keeps.
constexpr int kNameMax = 255;
constexpr int kNameKept = kNameMax - 2 - kRandomSize - kSuffixSize;
// A link leading to a link this many times over is a loop, as the kernel counts it.
constexpr int kMaxLinks = 40;
// A temporary file not written to for this long belongs to no save still running: a save writes the
// whole text at once, then only syncs, sets the owner and mode, and renames.
constexpr std::time_t kLeftoverAge = 60 * 60;

// A descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    // Closes it now, for the error close may give.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

QString systemReason(int code = errno)
{
    return qt_error_string(code);
}

QString notRegular(const struct stat& status)
{
    const char* kind = S_ISDIR(status.st_mode)    ? "a folder"
                       : S_ISFIFO(status.st_mode) ? "a pipe"
                       : S_ISSOCK(status.st_mode) ? "a socket"
                                                  : "a device";
    return QStringLiteral("it is %1, not a regular file").arg(QLatin1String(kind));
}

// Opens a folder to work in by descriptor, so that what is found in it is where the file is replaced.
// One that may be searched but not listed is opened for the path alone.
int openFolder(int at, const QByteArray& path)
{
    const int fd = ::openat(at, path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES)
        return fd;
    return ::openat(at, path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// The file to replace: the folder it is in, held open, its name there, and its status, taken from the
// file itself. A link on the way is followed by hand, one step at a time, so each is judged by its
// own owner and the path is resolved once: what the checks saw is what is replaced.
class Target {
public:
    Descriptor folder;
    QByteArray name;
    std::optional<struct stat> old;

    // On failure, the reason.
    std::optional<QString> find(const QByteArray& path);

private:
    // Moves to the folder and name the path names, from the folder held (or the working folder).
    std::optional<QString> enter(const QByteArray& path);
};

std::optional<QString> Target::enter(const QByteArray& path)
{
    if (path.isEmpty())
        return systemReason(ENOENT);
    const qsizetype slash = path.lastIndexOf('/');
    name = path.mid(slash + 1);
    if (name.isEmpty() || name == "." || name == "..")
        return systemReason(EISDIR);
    if (slash < 0) {
        if (!folder.valid())
            folder.reset(openFolder(AT_FDCWD, "."));
    } else {
        const int from = folder.valid() ? folder.get() : AT_FDCWD;
        folder.reset(openFolder(from, slash == 0 ? QByteArray("/") : path.left(slash)));
    }
    if (!folder.valid())
        return systemReason();
    return std::nullopt;
}

// Why a link found in a folder is not followed, if it is not. The path may come from a dialog, so the
// tool judges each link itself, more strictly than the kernel, which guards only folders anyone may
// write to with the sticky bit (/tmp): in any folder another user may change (theirs, or one open to a
// group or to all), whoever can write there can swap in a link to a file of the saving user's that
// they could not touch themselves. There only the saving user's own links, and the system's, are
// followed.
std::optional<QString> notFollowed(const struct stat& link, const struct stat& folder)
{
    const uid_t saver = ::geteuid();
    if (link.st_uid == saver || link.st_uid == 0)
        return std::nullopt;
    const bool othersChange = folder.st_uid != saver || (folder.st_mode & (S_IWGRP | S_IWOTH));
    if (!othersChange)
        return std::nullopt;
    if ((folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH))
        return QStringLiteral("it is a link that another user made in a shared folder, so it is not followed; "
                              "save under another name");
    return QStringLiteral("it is a link that another user made in a folder other users may change, so it is not "
                          "followed: they could make it lead to a file of yours elsewhere; save under another "
                          "name, or put the file itself in place of the link");
}

std::optional<QString> Target::find(const QByteArray& path)
{
    if (std::optional<QString> failed = enter(path))
        return failed;
    for (int links = 0;; ++links) {
        // Opened for its status alone: without following a link, and without needing read access.
        const Descriptor entry(::openat(folder.get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!entry.valid())
            return errno == ENOENT ? std::nullopt : std::optional<QString>(systemReason());
        struct stat status {};
        if (::fstat(entry.get(), &status) != 0)
            return systemReason();
        if (S_ISREG(status.st_mode)) {
            old = status;
            return std::nullopt;
        }
        if (!S_ISLNK(status.st_mode))
            return notRegular(status);
        struct stat folderStatus {};
        if (::fstat(folder.get(), &folderStatus) != 0)
            return systemReason();
        if (std::optional<QString> refused = notFollowed(status, folderStatus))
            return refused;
        if (links == kMaxLinks)
            return systemReason(ELOOP);
        // The very link whose owner was judged, read through its own descriptor.
        char buffer[4096];
        const ssize_t size = ::readlinkat(entry.get(), "", buffer, sizeof buffer);
        if (size < 0)
            return systemReason();
        if (size == sizeof buffer)
            return systemReason(ENAMETOOLONG);
        if (std::optional<QString> failed = enter(QByteArray(buffer, size)))
            return failed;
    }
}

QByteArray temporaryName(const QByteArray& target)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = '.' + target.left(kNameKept) + '.';
    for (int i = 0; i < kRandomSize; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return name + kSuffix;
}

bool isTemporaryName(const char* name)
{
    const QByteArray text(name);
    const qsizetype random = text.size() - kSuffixSize - kRandomSize;
    if (text.size() < 3 + kRandomSize + kSuffixSize || text[0] != '.' || !text.endsWith(kSuffix)
        || text[random - 1] != '.')
        return false;
    const QByteArray letters = text.mid(random, kRandomSize);
    return std::all_of(letters.begin(), letters.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// A save killed after writing its temporary file whole but before putting it in place leaves that file
// behind. Such files of this user's, by this tool's naming, untouched for longer than any save takes,
// are removed by the next save in the folder; nothing else is: not another user's file, not one with
// another link to it.
void removeLeftovers(int folder)
{
    DIR* listing = ::fdopendir(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing)
        return;
    std::vector<QByteArray> found;
    while (const dirent* entry = ::readdir(listing))
        if (isTemporaryName(entry->d_name))
            found.emplace_back(entry->d_name);
    ::closedir(listing);
    const std::time_t now = std::time(nullptr);
    for (const QByteArray& name : found) {
        struct stat status {};
        if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && status.st_nlink == 1
            && now - status.st_mtime > kLeftoverAge)
            ::unlinkat(folder, name.constData(), 0);
    }
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    for (qsizetype left = bytes.size(); left > 0;) {
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

// The new file keeps the old one's mode, and its owner and group as far as the saving user may set them,
// given on its own descriptor before it takes the old one's place.
bool keep(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Only root may give a file away; anyone may keep a group they belong to. Failing both, the new
        // file stays the saving user's.
        const int groupKept = ::fchown(fd, uid_t(-1), old.st_gid);
        static_cast<void>(groupKept);
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

} // namespace

bool FileReplacement::write(const QString& path, const QByteArray& bytes, QString* error)
{
    Target target;
    if (std::optional<QString> failed = target.find(QFile::encodeName(path))) {
        *error = *failed;
        return false;
    }
    // A file the saving user may not write to is kept, though the folder would let it be replaced: a
    // read-only file is one the mapper, or whoever set it so, meant to keep.
    if (target.old
        && ::faccessat(target.folder.get(), target.name.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0
        && errno == EACCES) {
        *error = QStringLiteral("it is read-only for you; make it writable, or save under another name");
        return false;
    }
    removeLeftovers(target.folder.get());

    // Made afresh, never through a link, and while it replaces a file, readable by the saving user alone
    // until it has the old file's mode.
    const int folder = target.folder.get();
    QByteArray temporary;
    Descriptor file;
    for (int tries = 0; !file.valid() && tries < 100; ++tries) {
        temporary = temporaryName(target.name);
        file.reset(::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            target.old ? 0600 : 0666));
        if (!file.valid() && errno != EEXIST)
            break;
    }
    if (!file.valid()) {
        *error = systemReason();
        return false;
    }
    // Durable before it takes the old file's place, so that a crash leaves the old text or the new.
    const bool written = writeAll(file.get(), bytes) && (!target.old || keep(file.get(), *target.old))
                         && ::fsync(file.get()) == 0 && file.close()
                         && ::renameat(folder, temporary.constData(), folder, target.name.constData()) == 0;
    if (!written) {
        *error = systemReason();
        ::unlinkat(folder, temporary.constData(), 0);
        return false;
    }
    ::fsync(folder);
    return true;
}

} // namespace files
