// What stands behind an `Action`. Only the engine's own actions and its scheduler need this.
#pragma once

#include "engine/actions/Action.h"

#include <limits>

namespace engine {

/// Sums of frame times and of durations differ by rounding; moments this close count as the same.
inline constexpr double timeTolerance = 1e-5;
inline constexpr double endless = std::numeric_limits<double>::infinity();

/// The node that an action runs on. A callback may stop the action while it is being advanced.
struct Stage {
    Node& node;
    bool stopped = false;
};

class Timeline {
public:
    /// Brings one run to the given time since its start. Once given the duration, it is not called again.
    using Playhead = std::function<void(double elapsed)>;

    Timeline(double duration, std::function<Playhead(Stage&)> start)
        : duration_(duration), start_(std::move(start)) {}

    double duration() const { return duration_; }
    bool isOverAt(double elapsed) const { return elapsed + timeTolerance >= duration_; }

    /// Begins a run from the node's present state.
    Playhead start(Stage& stage) const { return start_(stage); }

private:
    double duration_;
    std::function<Playhead(Stage&)> start_;
};

inline Action makeAction(double duration, std::function<Timeline::Playhead(Stage&)> start) {
    return Action(std::make_shared<Timeline>(duration > 0 ? duration : 0, std::move(start)));
}

/// One run of an action.
class Playback {
public:
    explicit Playback(Action action) : action_(std::move(action)) {}

    /// Answers whether the run is over. The first call starts it.
    bool advance(Stage& stage, double elapsed) {
        const Timeline& timeline = action_.timeline();
        if (!playhead_)
            playhead_ = timeline.start(stage);
        const bool over = timeline.isOverAt(elapsed);
        playhead_(over ? timeline.duration() : elapsed);
        return over;
    }

    double duration() const { return action_.duration(); }

private:
    Action action_;
    Timeline::Playhead playhead_;
};

} // namespace engine
