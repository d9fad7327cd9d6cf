// Work that could hold up a frame runs on a thread of its own, and its answer comes back to the GL thread.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <thread>

namespace engine {

/// Counts the work under way, so that a driver of stepped time can let it finish between two frames.
class BackgroundWork {
public:
    /// Blocks until no work is under way. A window never calls this; on stepped time the workers would
    /// otherwise be slower than the frames, and when an answer comes would depend on the machine.
    void waitUntilIdle();

    void begin();
    void end();

private:
    std::mutex mutex_;
    std::condition_variable idle_;
    int running_ = 0;
};

BackgroundWork& backgroundWork();

/// One piece of work on its own thread. Its answer reaches `done` on the GL thread at the start of a frame,
/// unless the task is destroyed first; destroying it asks the work to stop and waits for its thread. Work
/// that throws, or that no thread can be had for, answers `failed`: whoever waits for the answer gets one.
class BackgroundTask {
public:
    template <class Answer>
    BackgroundTask(std::function<Answer(std::stop_token)> work, std::function<void(Answer)> done,
                   Answer failed)
        : alive_(std::make_shared<bool>(true)) {
        // Made here, so that the answer of a failure needs no memory where memory may have run out.
        auto failure = std::make_shared<Answer>(std::move(failed));
        auto answer = [alive = std::weak_ptr<bool>(alive_),
                       done = std::move(done)](const std::shared_ptr<Answer>& value) {
            post([alive, done, value] {
                if (!alive.expired())
                    done(std::move(*value));
            });
        };
        backgroundWork().begin();
        try {
            thread_ = std::jthread([work = std::move(work), answer, failure](std::stop_token stop) {
                std::shared_ptr<Answer> value;
                try {
                    value = std::make_shared<Answer>(work(std::move(stop)));
                } catch (...) {
                    // An exception that left this thread would end the app.
                    value = failure;
                }
                answer(value);
                backgroundWork().end();
            });
        } catch (const std::system_error&) {
            answer(failure);
            backgroundWork().end();
        }
    }
    ~BackgroundTask();
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

private:
    static void post(std::function<void()> work);

    /// Lives on the GL thread only; the posted answer looks at it there.
    std::shared_ptr<bool> alive_;
    std::jthread thread_;
};

} // namespace engine
