/*
 * Shares out frame time: a step advances the actions first, then the per-frame updates, then the
 * named timers, while posted work runs in a call of its own. Callbacks may start and stop things
 * at will, so the loops run over copies of the lists, and whatever has stopped is only flagged at
 * first and erased after the loop.
 */
#include "engine/actions/Scheduler.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

bool isStopped(const std::shared_ptr<RunningAction>& action) {
    return action->stage.stopped;
}

} // namespace

void Scheduler::add(std::shared_ptr<Timer> timer) {
    (timer->name.empty() ? updates_ : timers_).push_back(std::move(timer));
}

void Scheduler::post(std::function<void()> work) {
    const std::scoped_lock lock(postedMutex_);
    posted_.push_back(std::move(work));
}

// The swap frees the lock before any work runs, so work may itself post; what it posts waits for
// the next call.
void Scheduler::runPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(postedMutex_);
        due.swap(posted_);
    }
    for (const auto& work : due)
        work();
}

void Scheduler::step(double seconds) {
    // Over a copy, since callbacks append to the list.
    for (const auto& action : std::vector(actions_))
        advance(*action, seconds);
    std::erase_if(actions_, isStopped);
    tick(updates_, seconds);
    tick(timers_, seconds);
}

void Scheduler::fastForward(double seconds) {
    std::vector<std::shared_ptr<RunningAction>> finite;
    std::vector<std::shared_ptr<RunningAction>> repeating;
    for (const auto& action : actions_)
        (action->playback.duration() == endless ? repeating : finite).push_back(action);

    // Frame-sized slices keep the callbacks of different actions interleaved by time. One big step
    // would play the first action to its end before the second began.
    for (double left = seconds; left > 0 && !finite.empty(); left -= frameSeconds) {
        for (const auto& action : finite)
            advance(*action, std::min<double>(left, frameSeconds));
        std::erase_if(finite, isStopped);
    }
    // An endless action whose own callback asks for this would never catch up with the time it adds.
    for (const auto& action : repeating)
        if (!action->advancing)
            advance(*action, seconds);
}

void Scheduler::advance(RunningAction& action, double seconds) {
    Stage& stage = action.stage;
    // No time is added while the node is not running, so the action later goes on from where it
    // was.
    if (stage.stopped || !stage.node.isRunning())
        return;
    action.elapsed += seconds;
    // A callback that fast-forwards its own action only adds the time; the loop below then catches up.
    if (action.advancing)
        return;

    action.advancing = true;
    bool over = false;
    // Starting at -1 lets the loop run even at elapsed 0. It repeats as long as a callback has
    // added time.
    for (double reached = -1; !over && !stage.stopped && reached != action.elapsed;) {
        reached = action.elapsed;
        over = action.playback.advance(stage, reached);
    }
    action.advancing = false;

    // An action that was stopped by a callback is left alone, because that callback may have
    // removed the node.
    if (over && !stage.stopped) {
        stage.stopped = true;
        std::erase_if(stage.node.actions_, isStopped);
    }
}

void Scheduler::tick(std::vector<std::shared_ptr<Timer>>& timers, double seconds) {
    for (const auto& entry : std::vector(timers)) {
        Timer& timer = *entry;
        if (timer.stopped || !timer.node.isRunning())
            continue;
        timer.elapsed += seconds;
        // Fires at most once per step and keeps the remainder: an interval of 0.5 in steps of 0.2
        // fires at 0.6 and carries 0.1 over. An interval of 0 fires on every step.
        if (timer.elapsed + timeTolerance >= timer.interval) {
            timer.elapsed -= timer.interval;
            timer.callback();
        }
    }
    std::erase_if(timers, [](const auto& timer) { return timer->stopped; });
}

} // namespace engine
