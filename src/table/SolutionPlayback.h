// Where the playback of a solution stands: looking for the line, going back to where it starts, or
// following it.
#pragma once

#include "engine/actions/Background.h"
#include "table/solver/LineSearch.h"

#include <memory>

namespace tablebright {

struct SolutionPlayback {
    /// Seconds from one move of the line to the next: slow enough to follow every card.
    static constexpr float moveSeconds = 1 / 3.0f;
    /// Going back is undo, which a player knows already, so it goes twice as fast.
    static constexpr float stepBackSeconds = moveSeconds / 2;
    /// Longer than any flight of the table, a run's card-by-card flight included.
    static constexpr float longestFlight = 10;

    /// Under way until its answer has come.
    std::unique_ptr<engine::BackgroundTask> search;
    /// Positions to go back before the line starts.
    int stepsBack = 0;
    Line line;
    std::size_t next = 0;
    /// Seconds that the next step has waited for the last one's cards to land.
    float waitedForFlights = 0;
};

} // namespace tablebright
