// The actions that are made of other actions.
#include "engine/actions/Timeline.h"

#include <algorithm>
#include <numbers>
#include <optional>

namespace engine {
namespace {

/// Plays the actions that `stepAt` answers for 0, 1, 2... back to back, until it answers null.
template <class StepAt>
Action chain(double duration, StepAt stepAt) {
    // The playhead refers to `stepAt` inside the timeline's own closure, so the action has to
    // outlive the run; `Playback` sees to that by holding a copy of it.
    return makeAction(duration, [duration, stepAt = std::move(stepAt)](Stage& stage) -> Timeline::Playhead {
        return [&stage, &stepAt, duration, index = std::size_t{0}, stepStart = 0.0,
                current = std::optional<Playback>{}](double elapsed) mutable {
            // One call can finish several steps. With steps of 0.2 s and 1 s, an elapsed 0.25 ends
            // the first and gives the second 0.05. A callback that stops the action ends the loop
            // before the next step.
            while (const Action* step = stage.stopped ? nullptr : stepAt(index)) {
                if (!current)
                    current.emplace(*step);
                // A step may count as over up to `timeTolerance` early, which would give the next
                // one a slightly negative time, hence the `max`. Once the whole duration is
                // reached each remaining step gets `endless`, so rounding cannot leave one
                // unfinished.
                if (!current->advance(stage,
                                      elapsed >= duration ? endless : std::max(0.0, elapsed - stepStart)))
                    return;
                stepStart += step->duration();
                current.reset();
                ++index;
            }
        };
    });
}

/// `curve` maps progress to progress, and may overshoot on the way.
template <class Curve>
Action ease(Action inner, Curve curve) {
    const double duration = inner.duration();
    // The end is passed on exactly, whatever the curve gives for 1. That also keeps an action of
    // no length from dividing by zero.
    return makeAction(duration,
                      [inner = std::move(inner), duration, curve](Stage& stage) -> Timeline::Playhead {
                          return [playhead = inner.timeline().start(stage), duration, curve](double elapsed) {
                              playhead(elapsed >= duration ? duration : curve(elapsed / duration) * duration);
                          };
                      });
}

/// `half` eases in; the second half of the way is its mirror image.
template <class Curve>
Action easeBothEnds(Action inner, Curve half) {
    // With a square as `half`, progress 0.25 becomes 0.125 and 0.75 becomes 0.875.
    return ease(std::move(inner),
                [half](double t) { return t < 0.5 ? half(2 * t) / 2 : 1 - half(2 - 2 * t) / 2; });
}

} // namespace

double Action::duration() const {
    return timeline_->duration();
}

Action sequence(std::vector<Action> steps) {
    double duration = 0;
    for (const Action& step : steps)
        duration += step.duration();
    return chain(duration, [steps = std::move(steps)](std::size_t index) {
        return index < steps.size() ? &steps[index] : nullptr;
    });
}

// Each pass is a new run that starts from where the last one left the node: three times `moveBy`
// 10 ends at 30. With `times` at 0 or below, no step is played.
Action repeat(Action body, int times) {
    const double duration = times > 0 ? body.duration() * times : 0;
    return chain(duration, [body = std::move(body), times](std::size_t index) {
        return static_cast<int>(index) < times ? &body : nullptr;
    });
}

// The limit of ten tolerances, 0.0001 s, lies above the length at which a body already counts as
// over at time 0.
Action repeatForever(Action body) {
    // A body that takes no time would never give the frame back.
    if (body.duration() < 10 * timeTolerance)
        body = sequence(std::move(body), delay(1.0f / 60));
    return chain(endless, [body = std::move(body)](std::size_t) { return &body; });
}

Action spawn(std::vector<Action> parts) {
    double duration = 0;
    for (const Action& part : parts)
        duration = std::max(duration, part.duration());
    return makeAction(duration, [parts = std::move(parts)](Stage& stage) -> Timeline::Playhead {
        std::vector<std::optional<Playback>> runs;
        runs.reserve(parts.size());
        for (const Action& part : parts)
            runs.emplace_back(std::in_place, part);
        // Every part gets the same elapsed time. One that is over is dropped, since its playhead
        // must not be called again, and a callback that stops the action keeps the later parts
        // from running.
        return [&stage, runs = std::move(runs)](double elapsed) mutable {
            for (auto& run : runs)
                if (run && !stage.stopped && run->advance(stage, elapsed))
                    run.reset();
        };
    });
}

Action easeIn(Action inner, float rate) {
    return ease(std::move(inner), [rate](double t) { return std::pow(t, rate); });
}

// The inverse power: at rate 2, progress 0.25 becomes 0.5.
Action easeOut(Action inner, float rate) {
    return easeIn(std::move(inner), 1 / rate);
}

Action easeInOut(Action inner, float rate) {
    return easeBothEnds(std::move(inner), [rate](double t) { return std::pow(t, rate); });
}

Action easeCircleInOut(Action inner) {
    return easeBothEnds(std::move(inner), [](double t) { return 1 - std::sqrt(1 - t * t); });
}

Action easeCubicInOut(Action inner) {
    return easeInOut(std::move(inner), 3);
}

// Swings around the target with a shrinking amplitude: with period 0.3, progress 0.15 gives about
// 1.35. At 1 the curve is still slightly off, and `ease` supplies the exact end.
Action easeElasticOut(Action inner, float period) {
    return ease(std::move(inner), [period](double t) {
        return 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi / period);
    });
}

} // namespace engine
