/*
 * Lays out the month's progress bar, its three medal marks and the trophy button, then plays the
 * gain from a day just won. At first the state without that day is shown: the bar ends at the
 * other solved days and the label leaves out a trophy just earned. Timed actions then bring both
 * up to date. They share no signal, only fixed delays, so the light (6.3 s) and the flying medal
 * (6.5 s) must be retimed together.
 */
#include "challenges/calendar/MonthBar.h"

#include "ui/Buttons.h"
#include "ui/Fonts.h"
#include "ui/Sounds.h"

#include <algorithm>

namespace tablebright {
namespace {

constexpr float barScale = 0.85f;
constexpr float barY = -48;
constexpr float lightY = -42.5f;
constexpr float medalScale = 0.9f;
constexpr const char* medalPicture = "medalComplete.webp";

std::array<float, 3> markPlaces(int monthLength) {
    if (monthLength < 30)
        return {-8.5f, 39, 84};
    return monthLength == 30 ? std::array{-10.0f, 37.0f, 84.0f} : std::array{-12.0f, 33.0f, 84.0f};
}

// A count of 0 less a trophy just earned would be -1; it is shown as x0.
std::string trophiesText(int count) {
    return format("x%d", std::max(count, 0));
}

} // namespace

MonthBar::MonthBar(const MonthGrid& month, int trophies, MenuItem::Callback onTrophy)
    : glow_(add<Sprite>({.z = 10}, "BalkenGlow.webp")),
      trophyItem_(ui::addButton(*this, {.at = Vec2{-81, barY}, .z = 6, .scale = 1.15f}, "Trophy.webp",
                                std::move(onTrophy))),
      trophiesLabel_(trophyItem_.add<ui::ShadowLabel>({.at = Vec2{34, 13}, .z = 1},
                                                      trophiesText(trophies - (month.earnsTrophy() ? 1 : 0)),
                                                      ui::captionStyle(ui::boldFont(), 8))) {
    add<Sprite>({.at = Vec2{0, barY}, .scale = barScale}, "BackBalken.webp");
    addProgress(month);
    for (int index = 0; index < 3; ++index)
        addMark(month, index, trophies);
}

void MonthBar::addProgress(const MonthGrid& month) {
    const auto length = static_cast<float>(month.length());
    const float before = static_cast<float>(month.otherSolvedCount()) / length;
    const float after = static_cast<float>(month.monthSolvedCount()) / length;

    auto& bar =
        add<ProgressBar>({.at = Vec2{-50.5f, -48.5f}, .z = 7, .anchor = anchors::left, .scale = barScale},
                         "Balken.webp", Vec2{0, 0.5f}, Vec2{1, 0.5f});
    bar.setPercentage(100 * before);
    // The bar's width is unscaled, so barScale is needed to find the end of the fill in this
    // node's coordinates.
    const auto endAt = [&bar](float fraction) {
        return Vec2{-51.5f + bar.width() * fraction * barScale, lightY};
    };

    glow_.setPosition(endAt(before));
    glow_.setScale(0.7f, 0.4f);
    glow_.run(repeatForever(sequence(scaleTo(0.4f, 0.7f, 0.45f), scaleTo(0.4f, 0.8f, 0.45f))));
    // Runs beside the pulse above. The fill jumps to its new end at 6.3 + 0.5 = 6.8 s, when the
    // light has arrived there.
    glow_.run(sequence(delay(6.3f), moveTo(0.5f, endAt(after)),
                       call([&bar, after] { bar.setPercentage(100 * after); })));
    if (month.otherSolvedCount() >= 3)
        addShine(after);
}

// The travel and the fade are two loops of equal length, 2.1 * fraction + 1.3 seconds, so they
// stay in step: at 0.5 both take 2.35 s. The position of glow_ is read once, so addProgress must
// place the light before calling this.
void MonthBar::addShine(float fraction) {
    const Vec2 start{-55, lightY};
    auto& shine = add<Sprite>({.at = start, .z = 10, .opacity = 0}, "BalkenEffect.webp");
    shine.setScale(0.6f, 0.4f);
    shine.run(
        repeatForever(sequence(moveTo(2.1f * fraction, glow_.position()), delay(0.4f), moveTo(0.9f, start))));
    shine.run(repeatForever(sequence(fadeTo(1.1f * fraction, 153), fadeOut(fraction), delay(1.3f))));
}

void MonthBar::addMark(const MonthGrid& month, int index, int trophies) {
    const int needed = month.medalMarks()[static_cast<std::size_t>(index)];
    const float x = markPlaces(month.length())[static_cast<std::size_t>(index)];
    add<Sprite>({.at = Vec2{x, barY}, .z = 11, .anchor = anchors::left, .scale = barScale},
                "BalkenOverlay.webp");
    add<Label>({.at = Vec2{x - 8.5f, -58.5f}, .z = 6, .anchor = anchors::left}, std::to_string(needed),
               ui::captionStyle(ui::boldFont(), 9.5f));
    if (month.monthSolvedCount() < needed)
        return;

    auto& medal = add<Sprite>({.at = Vec2{x + 8.5f, -45.5f}, .z = 12, .scale = medalScale}, medalPicture);
    medal.run(sequence(delay(0.3f * static_cast<float>(index + 1)), scaleTo(0.5f, 1.05f),
                       scaleTo(0.5f, medalScale)));
    // Equality picks the mark that this very win reached; a mark passed earlier gives no second
    // trophy.
    if (month.justWon() && month.monthSolvedCount() == needed)
        awardTrophy(medal.position(), trophies);
}

// Flies a copy, so the medal at the mark stays. The label changes after 6.5 + 0.5 + 1 = 8 s, as
// the copy lands on the trophy.
void MonthBar::awardTrophy(Vec2 from, int trophies) {
    add<Sprite>({.at = from, .z = 12, .scale = medalScale}, medalPicture)
        .run(sequence(delay(6.5f), call([] { ui::playUnlessReduced("Trophy.caf"); }), scaleTo(0.5f, 1.25f),
                      jumpTo(1, trophyItem_.position(), 10),
                      call([this, trophies] { trophiesLabel_.setText(trophiesText(trophies)); }),
                      fadeOut(0.5f), removeSelf()));
}

} // namespace tablebright
