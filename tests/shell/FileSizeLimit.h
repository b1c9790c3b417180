// A real short write: while it lives, no file this process writes may grow past the limit, as on a disk
// that fills, and a write that would is cut there and then fails with EFBIG ("File too large").
#pragma once

#include <csignal>

#include <sys/resource.h>

class FileSizeLimit {
public:
    // Keep the scope to the one save: test output written to a file meanwhile would be cut as well.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old);
        // The signal a write past the limit raises would end the test run; ignored, the write fails instead.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &oldAction);
        const rlimit limit{bytes, old.rlim_max};
        ok = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old);
        ::sigaction(SIGXFSZ, &oldAction, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set, so that a test cannot pass without it.
    bool set() const { return ok; }

private:
    rlimit old{};
    struct sigaction oldAction {};
    bool ok = false;
};
