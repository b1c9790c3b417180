#include "files/FileReplacement.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// The temporary file's names: ".<name>.<six letters or digits>.tavrik-part" while the text is written,
// ".<name>.<same six>.tavrik-save" once it is complete and on disk, hidden beside the target. So a
// leftover of the second name always holds the whole new text.
constexpr char kPartSuffix[] = ".tavrik-part";
constexpr char kSaveSuffix[] = ".tavrik-save";
constexpr int kSuffixSize = sizeof kSaveSuffix - 1;
static_assert(sizeof kPartSuffix == sizeof kSaveSuffix);
constexpr int kRandomSize = 6;
// The longest file name the system takes, and so the most of the target's name the temporary name keeps.
constexpr int kNameMax = 255;
constexpr int kNameKept = kNameMax - 2 - kRandomSize - kSuffixSize;
// A link leading to a link this many times over is a loop, as the kernel counts it.
constexpr int kMaxLinks = 40;
// How long another file's complete leftover is kept for the mapper to find: a newer save of that
// file replaces it at once.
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
    // Gives the descriptor up, open, to the caller.
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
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

// The start the temporary names of a target share: a dot, the target's name (as much of it as fits), a dot.
QByteArray temporaryStart(const QByteArray& target)
{
    return '.' + target.left(kNameKept) + '.';
}

QByteArray temporaryName(const QByteArray& target, const char* suffix)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = temporaryStart(target);
    for (int i = 0; i < kRandomSize; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return name + suffix;
}

// The name a temporary file takes once its text is complete.
QByteArray completeName(const QByteArray& part)
{
    return part.left(part.size() - kSuffixSize) + kSaveSuffix;
}

enum class Temporary { None, Part, Complete };

Temporary temporaryKind(const QByteArray& name)
{
    const qsizetype random = name.size() - kSuffixSize - kRandomSize;
    const bool part = name.endsWith(kPartSuffix);
    if (name.size() < 3 + kRandomSize + kSuffixSize || name[0] != '.' || !(part || name.endsWith(kSaveSuffix))
        || name[random - 1] != '.')
        return Temporary::None;
    const QByteArray letters = name.mid(random, kRandomSize);
    const bool named = std::all_of(letters.begin(), letters.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
    if (!named)
        return Temporary::None;
    return part ? Temporary::Part : Temporary::Complete;
}

// A save holds a lock on its temporary file from the moment the file has its name until it is in
// place, so a temporary file that can be locked belongs to no save still running: its save was killed.
bool lockedBySave(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) != 0;
}

// A save killed while it wrote leaves a part file, one killed after the text was complete leaves the
// complete new text. The next save in the folder removes this user's part files, the complete text
// an earlier save of the same file left, and another file's once it is over an hour old, but none a
// running save holds, nor anything else: not another user's file, not one with another link to it.
void removeLeftovers(int folder, const QByteArray& target)
{
    DIR* listing = ::fdopendir(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing)
        return;
    std::vector<std::pair<QByteArray, Temporary>> found;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (const Temporary kind = temporaryKind(name); kind != Temporary::None)
            found.emplace_back(name, kind);
    }
    ::closedir(listing);
    // A name cut to fit may be another long name's: only a whole name tells the same file.
    const QByteArray sameFile = target.size() <= kNameKept ? temporaryStart(target) : QByteArray();
    const std::time_t now = std::time(nullptr);
    const auto judged = [](const struct stat& status) {
        return S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && status.st_nlink == 1;
    };
    const auto same = [](const struct stat& a, const struct stat& b) {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    };
    for (const auto& [name, kind] : found) {
        // Judged by name first, so that nothing else (another user's file, a device) is ever opened.
        struct stat named {};
        if (::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !judged(named))
            continue;
        const bool ours = !sameFile.isEmpty() && name.startsWith(sameFile)
                          && name.size() == sameFile.size() + kRandomSize + kSuffixSize;
        if (kind != Temporary::Part && !ours && now - named.st_mtime <= kLeftoverAge)
            continue;
        const Descriptor file(
            ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened {};
        if (!file.valid() || ::fstat(file.get(), &opened) != 0 || !same(opened, named) || lockedBySave(file.get()))
            continue;
        // Still the file judged, not one put under its name since.
        if (::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && same(named, opened))
            ::unlinkat(folder, name.constData(), 0);
    }
}

// Makes the part file, new, never through a link, and while it replaces a file readable by the saving
// user alone until it has the old file's mode; locked under its name before anything is written.
int makePart(int folder, const QByteArray& target, mode_t mode, QByteArray* part)
{
    for (int tries = 0; tries < 100; ++tries) {
        *part = temporaryName(target, kPartSuffix);
        Descriptor file(
            ::openat(folder, part->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!file.valid()) {
            if (errno != EEXIST)
                return -1;
            continue;
        }
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            // Another save's clean-up holds it, found unlocked between its making and its lock, and
            // removes it: another name. A file system without locks still saves; its leftovers are
            // then never judged stale.
            if (errno == EWOULDBLOCK)
                continue;
            return file.release();
        }
        // The same clean-up may already have removed it.
        struct stat made {};
        struct stat named {};
        if (::fstat(file.get(), &made) == 0 && ::fstatat(folder, part->constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
            && made.st_dev == named.st_dev && made.st_ino == named.st_ino)
            return file.release();
    }
    errno = EEXIST;
    return -1;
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
    removeLeftovers(target.folder.get(), target.name);

    const int folder = target.folder.get();
    QByteArray temporary;
    Descriptor file(makePart(folder, target.name, target.old ? 0600 : 0666, &temporary));
    if (!file.valid()) {
        *error = systemReason();
        return false;
    }
    // Durable before it takes the old file's place, so that a crash leaves the old text or the new. The
    // text takes the complete name only once it is on disk, and the lock stays until it is in place.
    bool written = writeAll(file.get(), bytes) && (!target.old || keep(file.get(), *target.old))
                   && ::fsync(file.get()) == 0;
    if (written) {
        const QByteArray complete = completeName(temporary);
        written = ::renameat(folder, temporary.constData(), folder, complete.constData()) == 0;
        if (written)
            temporary = complete;
    }
    written = written && ::renameat(folder, temporary.constData(), folder, target.name.constData()) == 0;
    if (!written) {
        *error = systemReason();
        ::unlinkat(folder, temporary.constData(), 0);
        return false;
    }
    ::fsync(folder);
    return true;
}

} // namespace files
