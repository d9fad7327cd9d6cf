/*
 * Keeps the solved days twice, as raw bytes for storage and as decoded records for the queries.
 * The constructor builds the records from the bytes, and `add` extends both, so they stay in step.
 * Damaged records exist in the bytes alone, so an index into `records_` does not lead to a place
 * in `blob_`.
 */
#include "challenges/SolvedDays.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace tablebright {
namespace {

/// Stands in a record's `second` field.
constexpr int onItsDayMarker = 12;
constexpr Date firstTrophyMonth{2019, 2, 1};

} // namespace

SolvedDays::SolvedDays(std::vector<std::byte> blob) : blob_(std::move(blob)) {
    // Of 120 bytes the last 8 go, so that `add` later appends on a record boundary.
    blob_.erase(blob_.end() - static_cast<std::ptrdiff_t>(blob_.size() % DateRecord::size), blob_.end());
    for (std::size_t position = 0; position < blob_.size(); position += DateRecord::size) {
        if (const auto record = DateRecord::decode(std::span(blob_).subspan(position))) {
            records_.push_back(*record);
        }
    }
}

int SolvedDays::count() const {
    return static_cast<int>(records_.size());
}

bool SolvedDays::contains(const Date& date) const {
    return std::ranges::find(records_, date, &DateRecord::date) != records_.end();
}

bool SolvedDays::solvedOnItsDay(const Date& date) const {
    const auto record = std::ranges::find(records_, date, &DateRecord::date);
    return record != records_.end() && record->second == onItsDayMarker;
}

int SolvedDays::trophies() const {
    std::map<Date, std::set<int>> daysByMonth;
    for (const DateRecord& record : records_) {
        if (const Date date = record.date(); date >= firstTrophyMonth) {
            // Being a set, it counts a day once even if the blob holds it twice.
            daysByMonth[{date.year, date.month, 1}].insert(date.day);
        }
    }
    int trophies = 0;
    for (const auto& [first, days] : daysByMonth) {
        // 25 solved days in a 30-day month reach 10 and 20 but not 30, which makes two trophies.
        for (const int needed : medalMarksOf(daysInMonth(first.month, first.year))) {
            trophies += std::ssize(days) >= needed ? 1 : 0;
        }
    }
    return trophies;
}

void SolvedDays::add(DateRecord record, bool onItsDay) {
    if (contains(record.date())) {
        return;
    }
    // Overwrites the clock's own second, which could be 12 by chance.
    record.second = onItsDay ? onItsDayMarker : 0;
    const auto bytes = record.encode();
    blob_.insert(blob_.end(), bytes.begin(), bytes.end());
    records_.push_back(record);
}

} // namespace tablebright
