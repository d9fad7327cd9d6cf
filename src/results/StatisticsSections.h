// The stored statistics as texts, in the sections of the running edition.
#pragma once

#include "app/Edition.h"

#include <string>
#include <vector>

namespace tablebright {

struct StatisticsRow {
    std::string caption;
    std::string value;
};

struct StatisticsSection {
    /// Where the section stands in the list.
    float baseY = 0;
    /// Empty for the summary.
    std::string title{};
    /// From the right edge inwards.
    std::vector<std::string> icons{};
    float iconScale = 0;
    std::vector<StatisticsRow> rows{};
    bool closingDivider = false;
    std::string note{};
};

/// The summary, one section for each variant, the daily challenge and, where they are on, the events.
std::vector<StatisticsSection> readStatistics(Edition edition);

} // namespace tablebright
