#include "shell/BackgroundWork.h"

#include <QMetaObject>
#include <QObject>

#include <condition_variable>
#include <mutex>

namespace shell {

namespace {

// The test seam's state: shared by every thread, so guarded.
struct Hold {
    std::mutex mutex;
    std::condition_variable changed;
    bool holdNext = false;
    bool released = false;
};

Hold& hold()
{
    static Hold state;
    return state;
}

} // namespace

struct BackgroundWork::Job {
    Cancelled cancelled{false};
    // Set by the work's thread as it ends, so that the thread can be joined without waiting.
    std::atomic<bool> ended{false};
    // The owner's thread alone reads and writes these.
    bool finished = false;
    bool held = false;
};

BackgroundWork::BackgroundWork(QObject* owner) : owner_(owner)
{}

BackgroundWork::~BackgroundWork()
{
    cancel();
    reap(true);
}

void BackgroundWork::run(std::function<std::function<void()>(const Cancelled&)> work)
{
    reap(false);
    cancel();
    auto job = std::make_shared<Job>();
    {
        const std::lock_guard<std::mutex> lock(hold().mutex);
        job->held = std::exchange(hold().holdNext, false);
    }
    // The owner outlives this object, whose end waits for the thread: the thread may post to it.
    QObject* owner = owner_.data();
    std::thread thread([job, owner, work = std::move(work)] {
        if (job->held) {
            std::unique_lock<std::mutex> lock(hold().mutex);
            hold().changed.wait(lock, [&] { return hold().released || job->cancelled; });
        }
        if (!job->cancelled) {
            std::function<void()> deliver = work(job->cancelled);
            // An event posted to an object that is gone by then is dropped with it.
            if (!job->cancelled && owner)
                QMetaObject::invokeMethod(
                    owner,
                    [job, deliver = std::move(deliver)] {
                        if (job->cancelled)
                            return;
                        job->finished = true;
                        deliver();
                    },
                    Qt::QueuedConnection);
        }
        job->ended = true;
    });
    threads_.emplace_back(job, std::move(thread));
    current_ = std::move(job);
}

void BackgroundWork::cancel()
{
    if (!current_)
        return;
    {
        const std::lock_guard<std::mutex> lock(hold().mutex);
        current_->cancelled = true;
    }
    hold().changed.notify_all();
    current_.reset();
}

bool BackgroundWork::running() const
{
    return current_ && !current_->finished && !current_->cancelled;
}

void BackgroundWork::reap(bool all)
{
    for (auto t = threads_.begin(); t != threads_.end();) {
        if (all || t->first->ended) {
            t->second.join();
            t = threads_.erase(t);
        } else {
            ++t;
        }
    }
}

void BackgroundWork::holdNext()
{
    const std::lock_guard<std::mutex> lock(hold().mutex);
    hold().holdNext = true;
    hold().released = false;
}

void BackgroundWork::releaseHeld()
{
    {
        const std::lock_guard<std::mutex> lock(hold().mutex);
        hold().released = true;
        hold().holdNext = false;
    }
    hold().changed.notify_all();
}

} // namespace shell
