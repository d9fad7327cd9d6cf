// What the rules page says in each edition, and in which order.
#pragma once

#include "app/Edition.h"

#include <array>
#include <string>
#include <vector>

namespace tablebright {

/// `Easy` to `Extra` are further rules, which only some editions show.
enum class Topic { Goal, Rules, Easy, Medium, Hard, Extra, Tips, Controls };

/// A headline and its text.
struct TutorialSection {
    Topic topic;
    /// The middle of both text keys.
    const char* stem;
    /// From the text above to the headline's middle, and from there to the text.
    float gapAbove = 55;
    float gapBelow = 15;
};

inline constexpr std::array<TutorialSection, 8> tutorialSections{{
    {Topic::Goal, "Two"},
    {Topic::Rules, "Three"},
    {Topic::Easy, "ThreeEasy"},
    {Topic::Medium, "ThreeMedium", 35},
    {Topic::Hard, "ThreeHard"},
    {Topic::Extra, "Four"},
    {Topic::Tips, "Five"},
    {Topic::Controls, "Six", 55, 30},
}};

/// Ends the edition's text keys.
std::string_view tutorialKeySuffix(std::optional<Edition> edition);

bool showsHeadline(std::optional<Edition> edition, Topic topic);
bool showsText(std::optional<Edition> edition, Topic topic);
bool splitsText(std::optional<Edition> edition, Topic topic);

/// Two parts, the second starting with the line break after the middle one; a text of fewer than three line
/// breaks stays whole.
std::vector<std::string> splitInTwo(const std::string& text);

} // namespace tablebright
