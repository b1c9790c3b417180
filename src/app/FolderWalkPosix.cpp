#include "app/FolderWalk.h"

#include "files/FileBytesAt.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
// The folders held open at once: the deepest of those being walked. One closed above them is opened
// again from the folder below it on the way back, so that no depth runs out of descriptors.
constexpr std::size_t kMostOpen = 64;

fs::file_type typeOf(mode_t mode)
{
    if (S_ISREG(mode))
        return fs::file_type::regular;
    if (S_ISDIR(mode))
        return fs::file_type::directory;
    if (S_ISLNK(mode))
        return fs::file_type::symlink;
    if (S_ISFIFO(mode))
        return fs::file_type::fifo;
    if (S_ISSOCK(mode))
        return fs::file_type::socket;
    if (S_ISBLK(mode))
        return fs::file_type::block;
    if (S_ISCHR(mode))
        return fs::file_type::character;
    return fs::file_type::unknown;
}

std::string cannotOpen(int error)
{
    return "this folder cannot be opened (" + std::string(std::strerror(error))
           + "), so the scripts in it are not checked";
}

struct Entry {
    std::string name;
    // As the listing gives it: DT_REG, DT_DIR, or DT_LNK / DT_UNKNOWN / another when it must be looked up.
    unsigned char type;
};

// A folder being walked.
struct Level {
    // -1 while closed.
    int fd;
    dev_t device;
    ino_t inode;
    // Its name in the folder above, and the length of the path above it.
    std::string name;
    std::size_t pathBefore;
    std::vector<Entry> entries;
    std::size_t next = 0;
};

class Walk {
public:
    Walk(const fs::path& folder, const FolderWalk::Visitor& visitor) : visitor_(visitor), path_(folder.native()) {}
    ~Walk()
    {
        for (const Level& level : levels_)
            if (level.fd >= 0)
                ::close(level.fd);
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    void run()
    {
        const int fd = ::open(path_.c_str(), kFolderFlags);
        if (fd < 0) {
            visitor_.unread(path_, cannotOpen(errno));
            return;
        }
        enter(fd, {}, path_.size());
        while (!levels_.empty()) {
            Level& level = levels_.back();
            if (level.next == level.entries.size())
                leave();
            else
                visit(level.entries[level.next++]);
        }
    }

private:
    // The path of `name` in the folder being walked.
    std::string pathOf(const std::string& name) const
    {
        std::string path = path_;
        if (!path.empty() && path.back() != '/')
            path += '/';
        return path + name;
    }

    // Takes the folder opened as `fd` into the walk, unless it was walked already; path_ is its path.
    void enter(int fd, std::string name, std::size_t pathBefore)
    {
        struct stat status {};
        if (::fstat(fd, &status) != 0) {
            visitor_.unread(path_, cannotOpen(errno));
            ::close(fd);
            path_.resize(pathBefore);
            return;
        }
        if (!visited_.insert({status.st_dev, status.st_ino}).second) {
            ::close(fd);
            path_.resize(pathBefore);
            return;
        }
        Level level{fd, status.st_dev, status.st_ino, std::move(name), pathBefore, list(fd), 0};
        levels_.push_back(std::move(level));
        closeAbove();
    }

    // The folder's entries in name order, which is the order of their paths.
    std::vector<Entry> list(int fd)
    {
        std::vector<Entry> entries;
        const int listed = ::dup(fd);
        DIR* const folder = listed < 0 ? nullptr : ::fdopendir(listed);
        if (!folder) {
            visitor_.unread(path_, cannotOpen(errno));
            if (listed >= 0)
                ::close(listed);
            return entries;
        }
        for (;;) {
            errno = 0;
            const dirent* entry = ::readdir(folder);
            if (!entry) {
                if (errno != 0)
                    visitor_.unread(path_, cannotOpen(errno));
                break;
            }
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..")
                entries.push_back({std::string(name), entry->d_type});
        }
        ::closedir(folder);
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
        return entries;
    }

    void closeAbove()
    {
        std::size_t open = 0;
        for (const Level& level : levels_)
            open += level.fd >= 0 ? 1 : 0;
        for (Level& level : levels_) {
            if (open <= kMostOpen)
                return;
            if (level.fd >= 0) {
                ::close(level.fd);
                level.fd = -1;
                --open;
            }
        }
    }

    void visit(const Entry& listed)
    {
        // Copied: descending adds a level, which may move the one this entry belongs to.
        const Entry entry = listed;
        const int folder = levels_.back().fd;
        if (folder < 0)
            return;
        const bool wanted = visitor_.wanted(fs::path(entry.name));
        if (entry.type == DT_DIR) {
            descend(folder, entry.name);
            return;
        }
        if (entry.type == DT_REG) {
            if (wanted)
                visitor_.file(pathOf(entry.name), files::readBytesAt(folder, entry.name.c_str(), pathOf(entry.name)));
            return;
        }
        if (!wanted && entry.type != DT_LNK && entry.type != DT_UNKNOWN)
            return;
        // A link or an entry the listing does not type: what it is, and what it leads to.
        struct stat target {};
        if (::fstatat(folder, entry.name.c_str(), &target, 0) == 0) {
            if (S_ISDIR(target.st_mode))
                descend(folder, entry.name);
            else if (!wanted)
                return;
            else if (S_ISREG(target.st_mode))
                visitor_.file(pathOf(entry.name), files::readBytesAt(folder, entry.name.c_str(), pathOf(entry.name)));
            else
                notAFile(folder, entry.name, typeOf(target.st_mode));
            return;
        }
        if (wanted)
            notAFile(folder, entry.name,
                     errno == ENOENT || errno == ENOTDIR ? fs::file_type::not_found : fs::file_type::none);
    }

    void notAFile(int folder, const std::string& name, fs::file_type target)
    {
        struct stat own {};
        if (::fstatat(folder, name.c_str(), &own, AT_SYMLINK_NOFOLLOW) != 0) {
            visitor_.unread(pathOf(name), std::strerror(errno));
            return;
        }
        visitor_.notAFile(pathOf(name), fs::file_status(typeOf(own.st_mode)), fs::file_status(target));
    }

    void descend(int folder, const std::string& name)
    {
        const std::size_t before = path_.size();
        path_ = pathOf(name);
        const int fd = ::openat(folder, name.c_str(), kFolderFlags);
        if (fd < 0) {
            visitor_.unread(path_, cannotOpen(errno));
            path_.resize(before);
            return;
        }
        enter(fd, name, before);
    }

    // Back to the folder above, opened again when it was closed.
    void leave()
    {
        Level done = std::move(levels_.back());
        levels_.pop_back();
        path_.resize(done.pathBefore);
        if (!levels_.empty() && levels_.back().fd < 0)
            reopen(levels_.size() - 1, done.fd);
        if (done.fd >= 0)
            ::close(done.fd);
    }

    bool same(int fd, const Level& level) const
    {
        struct stat status {};
        return ::fstat(fd, &status) == 0 && status.st_dev == level.device && status.st_ino == level.inode;
    }

    // The folder `index` opened again: as the one above `below`, else by name from the nearest folder
    // above it still open. A folder reached through a link has another one above it; one moved or
    // replaced meanwhile is named, and the rest of it left.
    void reopen(std::size_t index, int below)
    {
        Level& level = levels_[index];
        if (below >= 0) {
            const int up = ::openat(below, "..", kFolderFlags);
            if (up >= 0 && same(up, level)) {
                level.fd = up;
                return;
            }
            if (up >= 0)
                ::close(up);
        }
        std::size_t from = index;
        while (from > 0 && levels_[from].fd < 0)
            --from;
        int fd = levels_[from].fd >= 0 ? ::dup(levels_[from].fd)
                                       : ::open(path_.substr(0, levels_[0].pathBefore).c_str(), kFolderFlags);
        for (std::size_t i = from + 1; fd >= 0 && i <= index; ++i) {
            const int next = ::openat(fd, levels_[i].name.c_str(), kFolderFlags);
            ::close(fd);
            fd = next;
        }
        if (fd >= 0 && same(fd, level)) {
            level.fd = fd;
            return;
        }
        if (fd >= 0)
            ::close(fd);
        visitor_.unread(path_, "this folder was moved or replaced while it was checked, so the scripts in it after "
                               "that are not checked");
        level.next = level.entries.size();
    }

    const FolderWalk::Visitor& visitor_;
    // The path of the folder being walked.
    std::string path_;
    std::vector<Level> levels_;
    std::set<std::pair<dev_t, ino_t>> visited_;
};

} // namespace

void FolderWalk::walk(const fs::path& folder, const Visitor& visitor)
{
    Walk(folder, visitor).run();
}

} // namespace app
