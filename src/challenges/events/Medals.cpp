/*
 * Turns the stored hall of fame, entries joined by dashes, into medals and names each medal's
 * picture.
 */
#include "challenges/events/Medals.h"

#include "challenges/EventCode.h"
#include "engine/core/Format.h"

#include <algorithm>
#include <optional>

namespace tablebright {
namespace {

constexpr std::size_t mostMedals = 100;

/// Two digits for the event and four for the year.
std::optional<Medal> parseEntry(std::string_view entry) {
    if (entry.size() != 6 || entry.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Six digits are certain here, so stoi can't throw. 120124 gives event 12 and year 124.
    const int value = std::stoi(std::string(entry));
    const Medal medal{value / 10000, value % 10000};
    return isEventId(medal.event) ? std::optional(medal) : std::nullopt;
}

} // namespace

std::string Medal::picture() const {
    // Event 12 in year 124 gets design 136 % 3 + 1 = 2.
    return engine::format("medal_%d_%d.webp", event, (event + year) % 3 + 1);
}

std::vector<Medal> parseHallOfFame(std::string_view record) {
    std::vector<Medal> medals;
    while (!record.empty() && medals.size() < mostMedals) {
        const std::string_view entry = record.substr(0, record.find('-'));
        if (const auto medal = parseEntry(entry))
            medals.push_back(*medal);
        // The last entry may have no dash after it; min keeps the removal within the record.
        record.remove_prefix(std::min(entry.size() + 1, record.size()));
    }
    return medals;
}

} // namespace tablebright
