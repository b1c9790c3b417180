#include "files/FileBytes.h"
#include "files/FileBytesAt.h"
#include "files/FileBytesRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// Opened without blocking, so that a pipe is seen for what it is before anything waits on it; its type
// is then the opened file's, whatever the name pointed at when it was looked at before.
constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

std::variant<std::string, diagnostic::Diagnostic> readOpened(int fd, const std::filesystem::path& path)
{
    if (fd < 0)
        return bytes::unreadable(path, errno);
    struct Closed {
        int fd;
        ~Closed() { ::close(fd); }
    } const closed{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return bytes::unreadable(path, errno);
    if (S_ISDIR(status.st_mode))
        return bytes::notAFile(path, "a folder");
    if (S_ISFIFO(status.st_mode))
        return bytes::notAFile(path, "a pipe");
    if (S_ISSOCK(status.st_mode))
        return bytes::notAFile(path, "a socket");
    if (!S_ISREG(status.st_mode))
        return bytes::notAFile(path, "a device");
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        return bytes::unreadable(path, errno);
    return bytes::readAll(
        path,
        [fd](char* buffer, std::size_t size) -> long long {
            for (;;) {
                const ssize_t got = ::read(fd, buffer, size);
                if (got >= 0 || errno != EINTR)
                    return got;
            }
        },
        static_cast<std::size_t>(status.st_size));
}

} // namespace

std::variant<std::string, diagnostic::Diagnostic> FileBytes::read(const std::filesystem::path& path)
{
    return readOpened(::open(path.c_str(), kOpenFlags), path);
}

std::variant<std::string, diagnostic::Diagnostic> readBytesAt(int folder, const char* name,
                                                              const std::filesystem::path& path)
{
    return readOpened(::openat(folder, name, kOpenFlags), path);
}

} // namespace files
