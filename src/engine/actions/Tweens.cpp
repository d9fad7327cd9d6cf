// The actions that change one property of a node, over time or at once.
#include "engine/actions/Timeline.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// `begin` looks at the node and answers a function that applies a progress from 0 to 1.
template <class Begin>
Action tween(float seconds, Begin begin) {
    // `begin` runs when the action starts, not when it is described, so starting values are those
    // of that moment. A tween without duration applies progress 1 at once.
    return makeAction(seconds, [seconds, begin](Stage& stage) -> Timeline::Playhead {
        return [seconds, apply = begin(stage.node)](double elapsed) mutable {
            apply(seconds > 0 ? static_cast<float>(elapsed / seconds) : 1.0f);
        };
    });
}

// Progress may lie outside 0 to 1 under an overshooting ease; `std::lerp` then extrapolates past
// the target.
Vec2 lerp(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

/// `path` maps the starting point and a progress to a position. Whatever else moves the node meanwhile is
/// kept as a drift on top of the path.
template <class Path>
Action follow(float seconds, Path path) {
    return tween(seconds, [path](Node& node) {
        return [&node, path, start = node.position(), last = node.position(),
                drift = Vec2{}](float progress) mutable {
            // Whatever moved the node since the last call is the difference from `last`. If this
            // path put it at 50 and another action moved it to 60, the drift grows by 10, and a
            // path position of 60 becomes 70. Setting the path's position alone would wipe out the
            // other move.
            drift += node.position() - last;
            last = path(start, progress) + drift;
            node.setPosition(last);
        };
    });
}

// A parabola for each jump, 0 at both ends and `height` in the middle. With height 50 and 2 jumps,
// progress 0.25 is phase 0.5 and gives 50. At progress 1 the phase wraps to 0, so the node lands
// on its path.
Vec2 hop(float height, int jumps, float progress) {
    const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

// The four weights sum to 1: at 0.5 they are 1/8, 3/8, 3/8 and 1/8. The curve begins at `start`,
// ends at `end` and is merely pulled towards the points between.
Vec2 cubicBezier(Vec2 start, Vec2 first, Vec2 second, Vec2 end, float t) {
    const float rest = 1 - t;
    return start * (rest * rest * rest) + first * (3 * rest * rest * t) + second * (3 * rest * t * t) +
           end * (t * t * t);
}

// `target` gets the scale at the start of the run, which lets `scaleBy` multiply it: from 0.5, a
// factor of 2 leads to 1. `scaleTo` ignores it.
template <class Target>
Action rescale(float seconds, Target target) {
    return tween(seconds, [target](Node& node) {
        const Vec2 from{node.scaleX(), node.scaleY()};
        return [&node, from, to = target(from)](float progress) {
            const Vec2 scale = lerp(from, to, progress);
            node.setScale(scale.x, scale.y);
        };
    });
}

auto turn(Node& node, float from, float degrees) {
    return [&node, from, degrees](float progress) { node.setRotation(from + degrees * progress); };
}

} // namespace

Action moveTo(float seconds, Vec2 target) {
    return follow(seconds, [=](Vec2 start, float t) { return lerp(start, target, t); });
}

Action moveBy(float seconds, Vec2 offset) {
    return follow(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps) {
    return follow(seconds,
                  [=](Vec2 start, float t) { return lerp(start, target, t) + hop(height, jumps, t); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return follow(seconds, [=](Vec2 start, float t) { return start + offset * t + hop(height, jumps, t); });
}

Action bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 target) {
    return follow(seconds, [=](Vec2 start, float t) {
        return cubicBezier(start, firstControl, secondControl, target, t);
    });
}

// The curve is laid out from the origin and then shifted by the starting point, which makes the
// control points relative.
Action bezierBy(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 offset) {
    return follow(seconds, [=](Vec2 start, float t) {
        return start + cubicBezier({}, firstControl, secondControl, offset, t);
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return rescale(seconds, [=](Vec2) { return Vec2{scaleX, scaleY}; });
}

Action scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(float seconds, float factorX, float factorY) {
    return rescale(seconds, [=](Vec2 from) { return Vec2{from.x * factorX, from.y * factorY}; });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the turn runs from
        // -10, the same angle as 350, and ends on exactly 10 rather than 370.
        const float shorterWay = std::remainder(degrees - node.rotation(), 360.0f);
        return turn(node, degrees - shorterWay, shorterWay);
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) { return turn(node, node.rotation(), degrees); });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [to = static_cast<float>(opacity)](Node& node) {
        return [&node, from = static_cast<float>(node.opacity()), to](float progress) {
            // Rounded, not cut off: halfway from 255 to 0 is 127.5, which sets 128.
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, to, progress))));
        };
    });
}

// Starts from the node's present opacity, so a node that should appear from nothing needs opacity
// 0 beforehand.
Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

// Changes nothing on the node; its duration alone holds up the next step of a sequence.
Action delay(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action callWithNode(std::function<void(Node&)> callback) {
    // With duration 0 the run is over on its first advance, so the callback is called once per
    // run. It is held by reference, which the action kept by `Playback` keeps valid even when the
    // callback removes the node.
    return makeAction(0, [callback = std::move(callback)](Stage& stage) -> Timeline::Playhead {
        return [&callback, &stage](double) { callback(stage.node); };
    });
}

Action call(std::function<void()> callback) {
    return callWithNode([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

} // namespace engine
