// The medals of completed events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tablebright {

struct Medal {
    int event = 0;
    int year = 0; ///< Since 1900.

    bool operator==(const Medal&) const = default;

    /// Each event has three designs, which take turns by the year.
    std::string picture() const;
};

/// The first hundred medals of the stored hall of fame, oldest first. An entry that is damaged, or names no
/// event, is left out.
std::vector<Medal> parseHallOfFame(std::string_view record);

} // namespace tablebright
