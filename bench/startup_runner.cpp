// Runs the start-up probes alternately as whole processes; prints median wall time and peak memory beside the floor:
// start-up to the first expose beside plain Qt's, then the program's whole process, from its start to its end,
// beside that of plain Qt.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

// A probe that sees no expose would wait for ever; the alarm survives exec and ends it.
constexpr unsigned kTimeoutSeconds = 30;

struct Probe {
    const char* label;
    const char* path;
    std::size_t floor; // the index of the probe it is measured against; its own for a floor
    double goal;       // the largest ratio to the floor still accepted; 0 for a floor and for a probe without a goal
    std::vector<double> ms;
    std::vector<double> mib;
};

double seconds(const timespec& t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs the probe once; false, with the reason on stderr, if it did not end cleanly.
bool runOnce(Probe& probe, bool quiet)
{
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid < 0) {
        std::fprintf(stderr, "fork: %s\n", std::strerror(errno));
        return false;
    }
    if (pid == 0) {
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        alarm(kTimeoutSeconds);
        execl(probe.path, probe.path, static_cast<char*>(nullptr));
        std::fprintf(stderr, "%s: %s\n", probe.path, std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::fprintf(stderr, "wait4: %s\n", std::strerror(errno));
            return false;
        }
    }
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &end);
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "%s: ended by signal %d%s\n", probe.label, WTERMSIG(status),
                     WTERMSIG(status) == SIGALRM ? " (never exposed its window)" : "");
        return false;
    }
    if (WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: exit status %d\n", probe.label, WEXITSTATUS(status));
        return false;
    }
    if (!quiet)
        return true;
    probe.ms.push_back((seconds(end) - seconds(start)) * 1e3);
    probe.mib.push_back(static_cast<double>(usage.ru_maxrss) / 1024.0); // ru_maxrss is in KiB
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 7) {
        std::fprintf(stderr,
                     "usage: %s ROUNDS PLAIN_WELCOME_PROBE WELCOME_WINDOW_PROBE ALL_WINDOWS_PROBE "
                     "PLAIN_WELCOME_PROCESS PROGRAM_PROBE\n",
                     argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    if (rounds < 1) {
        std::fprintf(stderr, "ROUNDS must be at least 1\n");
        return 2;
    }
    // Two floors. Opening all six windows is no start-up: it is shown for comparison only. The program's
    // process runs its own main() to the welcome window's first expose, then ends as it does when closed.
    std::vector<Probe> probes = {
        {"plain Qt welcome", argv[2], 0, 0, {}, {}},  {"welcome window", argv[3], 0, 1.1, {}, {}},
        {"all six windows", argv[4], 0, 0, {}, {}},   {"plain Qt process", argv[5], 3, 0, {}, {}},
        {"program process", argv[6], 3, 1.1, {}, {}},
    };

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("start-up: one unmeasured run of each probe, then %d rounds alternating, platform %s\n", rounds,
                platform && *platform ? platform : "(default)");
    std::fflush(stdout);
    // The unmeasured run keeps the probes' own output, so that their warnings show once, and warms the caches.
    for (Probe& probe : probes) {
        if (!runOnce(probe, false))
            return 1;
    }
    for (int round = 0; round < rounds; ++round) {
        for (Probe& probe : probes) {
            if (!runOnce(probe, true))
                return 1;
        }
    }

    std::printf("\n%-16s %10s %9s %11s %13s  %s\n", "probe", "median ms", "peak MiB", "ratio time", "ratio memory",
                "goal");
    for (std::size_t i = 0; i < probes.size(); ++i) {
        const Probe& probe = probes[i];
        if (probe.floor == i && i > 0)
            std::printf("\n");
        const double ms = median(probe.ms);
        const double mib = median(probe.mib);
        const double timeRatio = ms / median(probes[probe.floor].ms);
        const double memoryRatio = mib / median(probes[probe.floor].mib);
        std::string goal = probe.floor == i ? "(the floor)" : "(no goal)";
        if (probe.goal > 0) {
            char verdict[64];
            const bool timeMet = timeRatio <= probe.goal;
            const bool memoryMet = memoryRatio <= probe.goal;
            std::snprintf(verdict, sizeof verdict, "<= %.1fx: %s", probe.goal,
                          timeMet && memoryMet ? "goal met"
                          : timeMet            ? "MISSES (memory)"
                          : memoryMet          ? "MISSES (time)"
                                               : "MISSES (time, memory)");
            goal = verdict;
        }
        std::printf("%-16s %10.1f %9.1f %11.2f %13.2f  %s\n", probe.label, ms, mib, timeRatio, memoryRatio,
                    goal.c_str());
    }
    return 0;
}
