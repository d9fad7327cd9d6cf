// Gives time to actions, timers and work posted from other threads.
#pragma once

#include "engine/actions/Timeline.h"

#include <mutex>
#include <string>

namespace engine {

struct RunningAction {
    Stage stage;
    Playback playback;
    double elapsed = 0;
    /// Set while one of the action's callbacks may be on the stack.
    bool advancing = false;
};

struct Timer {
    Node& node;
    /// Empty for a node's per-frame update.
    std::string name;
    double interval = 0;
    std::function<void()> callback;
    double elapsed = 0;
    bool stopped = false;
};

/// Runs everything in the order it was started. What starts during a step gets its first time in the next.
class Scheduler {
public:
    void add(std::shared_ptr<RunningAction> action) { actions_.push_back(std::move(action)); }
    void add(std::shared_ptr<Timer> timer);
    void post(std::function<void()> work);

    void runPosted();
    void step(double seconds);
    /// Advances the actions alone, with the callbacks of finite ones in the order that play would have.
    void fastForward(double seconds);

private:
    static void advance(RunningAction& action, double seconds);
    static void tick(std::vector<std::shared_ptr<Timer>>& timers, double seconds);

    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Timer>> updates_;
    std::vector<std::shared_ptr<Timer>> timers_;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

} // namespace engine
