/*
 * Writes a date, or a day with its month's name, by trying country and language rules from top to
 * bottom; the first match wins and day before month is the fallback. Numbers are not padded with
 * zeros.
 */
#include "challenges/DateText.h"

#include "app/OneOf.h"

namespace tablebright {

std::string dateText(const Date& date, std::string_view country, std::string_view language) {
    const std::string day = std::to_string(date.day);
    const std::string month = std::to_string(date.month);
    const std::string year = std::to_string(date.year);

    // Has to come first: a US device set to German gets "3/5/2024" for 5 March 2024, not
    // "5.3.2024".
    if (oneOf(country, {"US", "840", "USA"})) {
        return month + "/" + day + "/" + year;
    }
    if (language == "ja") {
        return month + "月" + day + "日";
    }
    if (oneOf(language, {"zh", "da", "hu", "ko", "lt"}) || oneOf(country, {"CA", "124", "CAN"})) {
        return year + "/" + month + "/" + day;
    }
    if (oneOf(language,
              {"de", "bg", "cs", "sk", "sl", "hr", "pl", "ru", "uk", "ro", "sv", "fi", "nb", "lv", "lb"})) {
        return day + "." + month + "." + year;
    }
    // Like Japanese above, Arabic leaves the year out: "5/3".
    if (language == "ar") {
        return day + "/" + month;
    }
    return day + "/" + month + "/" + year;
}

std::string dayAndMonthText(int day, const std::string& monthName, std::string_view language) {
    const std::string number = std::to_string(day);
    if (language == "en")
        return monthName + " " + number;
    if (oneOf(language, {"ja", "zh"}))
        return monthName + number + "日";
    if (language == "ko")
        return monthName + " " + number + " 일";
    if (oneOf(language, {"de", "sl", "nb", "da", "fi"}))
        return number + ". " + monthName;
    // "ca" is a language here, while "CA" in `dateText` is a country.
    if (oneOf(language, {"es", "ca", "pt"}))
        return number + " de " + monthName;
    return number + " " + monthName;
}

} // namespace tablebright
