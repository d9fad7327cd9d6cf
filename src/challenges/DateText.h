// Dates as each country and language writes them.
#pragma once

#include "challenges/Date.h"

#include <string>
#include <string_view>

namespace tablebright {

/// A date the way a device with this country code and two-letter language writes it.
std::string dateText(const Date& date, std::string_view country, std::string_view language);

/// A day with its month's name, such as "March 5" or "5. März".
std::string dayAndMonthText(int day, const std::string& monthName, std::string_view language);

} // namespace tablebright
