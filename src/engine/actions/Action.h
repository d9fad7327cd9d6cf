// Animations and timed calls. An action is an immutable description that any number of nodes can run:
//
//     message.run(sequence(fadeIn(0.2f), delay(1.0f), fadeOut(0.2f), removeSelf()));
#pragma once

#include "engine/core/Geometry.h"

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;
class Timeline;

class Action {
public:
    explicit Action(std::shared_ptr<const Timeline> timeline) : timeline_(std::move(timeline)) {}

    /// In seconds; infinite for an action that repeats forever.
    double duration() const;
    const Timeline& timeline() const { return *timeline_; }

private:
    std::shared_ptr<const Timeline> timeline_;
};

// Moves on one node add up: each contributes its own change of position.
Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 target, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 target);
/// All three points are relative to where the node stands when the move starts.
Action bezierBy(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 offset);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float factorX, float factorY);

/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);

Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

Action delay(float seconds);
/// The callback may remove its own node, stop or start actions and call `finishAllActions`.
Action call(std::function<void()> callback);
/// Like `call`, with the node that runs the action.
Action callWithNode(std::function<void(Node&)> callback);
Action show();
Action hide();
Action removeSelf();

/// One after the other; time left over from a step goes to the next.
Action sequence(std::vector<Action> steps);
Action sequence(std::same_as<Action> auto... steps) {
    return sequence(std::vector<Action>{std::move(steps)...});
}

/// All at the same time, for as long as the longest takes.
Action spawn(std::vector<Action> parts);
Action spawn(std::same_as<Action> auto... parts) {
    return spawn(std::vector<Action>{std::move(parts)...});
}

Action repeat(Action body, int times);
Action repeatForever(Action body);

Action easeIn(Action inner, float rate);
Action easeOut(Action inner, float rate);
Action easeInOut(Action inner, float rate = 2);
Action easeCircleInOut(Action inner);
Action easeCubicInOut(Action inner);
Action easeElasticOut(Action inner, float period = 0.3f);

} // namespace engine
