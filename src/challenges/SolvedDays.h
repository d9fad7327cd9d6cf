// The daily challenges that have been solved, and the trophies they earn.
#pragma once

#include "challenges/DateRecord.h"

#include <array>
#include <cstddef>
#include <vector>

namespace tablebright {

/// The numbers of solved days that bring a month's three medals, each worth a trophy.
constexpr std::array<int, 3> medalMarksOf(int monthLength) {
    return {10, 20, monthLength};
}

/// The list of solved daily challenges: date records back to back, in the order they were solved.
class SolvedDays {
public:
    /// Bytes after the last whole record are dropped.
    explicit SolvedDays(std::vector<std::byte> blob);

    const std::vector<std::byte>& blob() const { return blob_; }
    /// The records that hold a real date; damaged ones are kept in the blob but not counted.
    int count() const;
    bool contains(const Date& date) const;
    bool solvedOnItsDay(const Date& date) const;
    /// A month earns one with its 10th solved day, one with its 20th and one with its last.
    int trophies() const;

    /// A day that is in the list already keeps its record.
    void add(DateRecord record, bool onItsDay);

private:
    std::vector<std::byte> blob_;
    std::vector<DateRecord> records_; ///< Those of the blob that hold a real date.
};

} // namespace tablebright
