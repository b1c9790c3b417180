#include "shell/BackgroundWork.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using shell::BackgroundWork;

// Work held by the test seam, as slow as a huge file's read, that notes it ran to its end.
class BackgroundWorkTest : public testing::Test {
protected:
    void SetUp() override { BackgroundWork::holdNext(); }
    void TearDown() override { BackgroundWork::releaseHeld(); }

    std::function<std::string(const BackgroundWork::Cancelled&)> work(const char* result)
    {
        return [this, result](const BackgroundWork::Cancelled&) {
            ended = true;
            return std::string(result);
        };
    }

    std::atomic<bool> ended{false};
};

TEST_F(BackgroundWorkTest, TheEventLoopRunsWhileItWorksAndTheResultComesOnTheOwnersThread)
{
    QObject owner;
    BackgroundWork work(&owner);
    std::optional<std::string> result;
    QThread* doneOn = nullptr;
    work.start<std::string>(this->work("read"), [&](std::string r) {
        result = std::move(r);
        doneOn = QThread::currentThread();
    });
    bool fired = false;
    QTimer::singleShot(10, &owner, [&] { fired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 5000)) << "a timer fires while the work is held";
    EXPECT_TRUE(work.running());
    EXPECT_FALSE(result);

    BackgroundWork::releaseHeld();
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    EXPECT_EQ(*result, "read");
    EXPECT_EQ(doneOn, owner.thread());
    EXPECT_FALSE(work.running());
}

// Work that goes on until it is cancelled, as a read with a cancel hook would.
std::atomic<bool> begun{false};

std::string untilCancelled(const BackgroundWork::Cancelled& cancelled, std::atomic<bool>& ended)
{
    begun = true;
    while (!cancelled)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ended = true;
    return "first";
}

// Stopped by Cancel or by work started in its place, while it works or once it has ended but before its
// result was handed over: that result never arrives.
TEST_F(BackgroundWorkTest, ACancelledResultNeverArrives)
{
    BackgroundWork::releaseHeld();
    enum class Stop { Cancel, StartAgain, CancelOnceEnded };
    for (const Stop stop : {Stop::Cancel, Stop::StartAgain, Stop::CancelOnceEnded}) {
        SCOPED_TRACE(int(stop));
        ended = false;
        begun = false;
        QObject owner;
        BackgroundWork work(&owner);
        std::string results;
        if (stop == Stop::CancelOnceEnded)
            work.start<std::string>(this->work("first"), [&](std::string r) { results += r; });
        else
            work.start<std::string>([this](const auto& cancelled) { return untilCancelled(cancelled, ended); },
                                    [&](std::string r) { results += r; });
        // Stopped once begun: work cancelled before it begins never runs.
        while (stop != Stop::CancelOnceEnded && !begun)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (stop == Stop::StartAgain) {
            work.start<std::string>([](const BackgroundWork::Cancelled&) { return std::string("second"); },
                                    [&](std::string r) { results += r; });
        } else {
            // Once ended, its result waits in the event queue, not yet handed over: no event is handled here.
            while (stop == Stop::CancelOnceEnded && !ended)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            work.cancel();
        }
        EXPECT_EQ(work.running(), stop == Stop::StartAgain);
        ASSERT_TRUE(QTest::qWaitFor([&] { return bool(ended); }, 5000)) << "cancel ends the work";
        QTest::qWait(50);
        EXPECT_EQ(results, stop == Stop::StartAgain ? "second" : "");
    }
}

// The window closed mid-read: its end stops the work and waits for its thread, and nothing comes to it
// afterwards.
TEST_F(BackgroundWorkTest, TheOwnersEndWaitsForTheWorkAndTakesNoResult)
{
    BackgroundWork::releaseHeld();
    bool delivered = false;
    {
        auto owner = std::make_unique<QObject>();
        auto work = std::make_unique<BackgroundWork>(owner.get());
        work->start<std::string>([this](const auto& cancelled) { return untilCancelled(cancelled, ended); },
                                 [&](std::string) { delivered = true; });
        QTest::qWait(20);
        EXPECT_FALSE(ended);
        work.reset();
        EXPECT_TRUE(ended) << "the thread was joined";
        owner.reset();
    }
    QTest::qWait(50);
    EXPECT_FALSE(delivered);
}

} // namespace
