/*
 * Counts the work under way behind a mutex, and ends a task by disowning its answer before
 * stopping and joining its thread.
 */
#include "engine/actions/Background.h"

#include "engine/scene/Director.h"

namespace engine {

// A task posts its answer before it calls `end`, so the answers are already queued when this
// returns.
void BackgroundWork::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return running_ == 0; });
}

void BackgroundWork::begin() {
    const std::scoped_lock lock(mutex_);
    ++running_;
}

void BackgroundWork::end() {
    {
        const std::scoped_lock lock(mutex_);
        --running_;
    }
    idle_.notify_all();
}

BackgroundTask::~BackgroundTask() {
    // An answer already posted finds this gone and skips `done`.
    alive_.reset();
    thread_.request_stop();
    if (thread_.joinable())
        thread_.join();
}

void BackgroundTask::post(std::function<void()> work) {
    director().post(std::move(work));
}

} // namespace engine
