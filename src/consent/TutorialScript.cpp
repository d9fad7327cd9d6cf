/*
 * Answers, per edition and topic, which key ending to use and what to show or split. It keeps no
 * state; the scroll view asks once for each section it adds.
 */
#include "consent/TutorialScript.h"

namespace tablebright {
namespace {

/// An unknown edition reads the Spider edition's rules.
bool hasOwnRules(std::optional<Edition> edition) {
    return edition && edition != Edition::Spider;
}

} // namespace

std::string_view tutorialKeySuffix(std::optional<Edition> edition) {
    switch (edition.value_or(Edition::Spider)) {
        case Edition::FreeCell: return "Fre";
        case Edition::Klondike: return "Klo";
        case Edition::Pyramid: return "Spe";
        case Edition::Spider: break;
    }
    return "";
}

bool showsHeadline(std::optional<Edition> edition, Topic topic) {
    switch (topic) {
        case Topic::Easy:
        case Topic::Medium:
        case Topic::Hard: return !hasOwnRules(edition);
        case Topic::Extra: return !hasOwnRules(edition) || edition == Edition::Klondike;
        default: return true;
    }
}

// Klondike shows the Easy text without its headline; the first help picture is placed just above
// that text.
bool showsText(std::optional<Edition> edition, Topic topic) {
    return showsHeadline(edition, topic) || (topic == Topic::Easy && edition == Edition::Klondike);
}

bool splitsText(std::optional<Edition> edition, Topic topic) {
    return topic == Topic::Rules && hasOwnRules(edition);
}

std::vector<std::string> splitInTwo(const std::string& text) {
    std::vector<std::size_t> breaks;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        breaks.push_back(at);
    if (breaks.size() < 3)
        return {text};
    // Three breaks give index 2, the last one; five give index 3, the fourth. With two breaks the
    // index would be 2 as well, past the end, hence the check above.
    const std::size_t cut = breaks[breaks.size() / 2 + 1];
    return {text.substr(0, cut), text.substr(cut)};
}

} // namespace tablebright
