// Work that runs beside the windows on a thread of its own, its result handed to its owner's thread.
#pragma once

#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

class QObject;

namespace shell {

class BackgroundWork {
public:
    // What the work may ask between its steps: whether its result is wanted still.
    using Cancelled = std::atomic<bool>;

    // The results go to `owner`'s thread, and only while it exists.
    explicit BackgroundWork(QObject* owner);
    // Cancels what runs and waits for its thread: a step already begun ends first.
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Runs `work` on a thread of its own, cancelling any work still running. `done` gets its result on
    // the owner's thread unless the work is cancelled first. `work` touches no widget and nothing the
    // owner's thread changes: it works on copies.
    template <class Result> void start(std::function<Result(const Cancelled&)> work, std::function<void(Result)> done)
    {
        run([work = std::move(work), done = std::move(done)](const Cancelled& cancelled) {
            auto result = std::make_shared<Result>(work(cancelled));
            return std::function<void()>([done, result] { done(std::move(*result)); });
        });
    }

    // The running work's result is not wanted: `done` is not called. The work stops at its next step.
    void cancel();
    // Some work started and neither done nor cancelled.
    bool running() const;

    // Test seam: the next work started waits on its thread, before it begins, until releaseHeld() or
    // its cancel (then it never begins): a read as slow as a huge file's, with no huge file.
    // releaseHeld() also holds no work started after it.
    static void holdNext();
    static void releaseHeld();

private:
    struct Job;
    void run(std::function<std::function<void()>(const Cancelled&)> work);
    // Joins the threads of cancelled work that have ended.
    void reap(bool all);

    QPointer<QObject> owner_;
    std::shared_ptr<Job> current_;
    std::vector<std::pair<std::shared_ptr<Job>, std::thread>> threads_;
};

} // namespace shell
