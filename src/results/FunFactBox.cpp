/*
 * Picks the text for the fact box and lays the box out for the screen. The fact is fixed when the
 * box is built, while `place` chooses picture, size and position and can be called again.
 */
#include "results/FunFactBox.h"

#include "app/Edition.h"
#include "app/Keys.h"
#include "ui/Buttons.h"
#include "ui/Fonts.h"

namespace tablebright {
namespace {

struct Shape {
    const char* openPicture;
    const char* foldedPicture;
    Size textBox;
    Vec2 closeButton;
};

constexpr Shape wide{"WonQuote.webp", "WonQuoteDis.webp", {260, 80}, {-141, 45}};
constexpr Shape tall{"WonQuoteQuer.webp", "WonQuoteQuerDis.webp", {120, 230}, {-65, 124}};

} // namespace

std::string randomFunFact() {
    constexpr int lastFact = 36;
    constexpr int klondikeFact = 11;
    // Starts at 2 because `Fun_Facts_1` is the format text that `funFactOfTheDay` fills in.
    int fact = randomInt(2, lastFact);
    // Fact 11 is passed over for fact 12 in these two editions.
    if (fact == klondikeFact && (isEdition(Edition::Spider) || isEdition(Edition::FreeCell)))
        ++fact;
    return format("„%s”", localized(fact == lastFact ? "Fun_Facts_X" : format("Fun_Facts_%d", fact)));
}

std::string funFactOfTheDay(int dayOfMonth) {
    // Odd days swing up and even days down. Day 7 gives 7 + 15.84, about 22.84, and day 14 gives
    // -14 + 19.18, about 5.18.
    const int swing = dayOfMonth % 2 == 1 ? dayOfMonth % 16 : -(dayOfMonth % 16);
    const auto base = static_cast<float>(25 - (dayOfMonth % 30) / 17.0 - 1.25 * (dayOfMonth % 10));
    const float share = static_cast<float>(swing) + base;
    return format(localized("Fun_Facts_1"), share > 0 && share < 100 ? share : 50.48f);
}

FunFactBox::FunFactBox(std::string_view fact, MenuItem::Callback onCloseButton)
    : funFactCloseButton_(
          ui::addButton(*this, {.z = 6, .scale = 0.75f}, "closeFacts.webp", std::move(onCloseButton))),
      funFactLabel_(add<Label>({.z = 1}, fact, ui::captionStyle(ui::italicFont(), 20))) {
    const auto appear = [](Node& node, int opacity) {
        node.setOpacity(0);
        node.run(fadeTo(0.35f, opacity));
    };
    setCascadeOpacity(true);
    appear(*this, 255);
    appear(funFactCloseButton_, 220);
    appear(funFactLabel_, 220);
}

// Needs a parent, since the position is taken from its centre. The stored flag is read on each
// call, so a change to it shows only after the next one.
void FunFactBox::place(const ScreenLayout& layout) {
    const Shape& shape = layout.landscape() ? tall : wide;
    // Despite its name, a true flag means that the box is open.
    const bool open = store().get(keys::CloseFactsEnabled);
    setPicture(open ? shape.openPicture : shape.foldedPicture);
    setScale(layout.tablet ? 0.65f : layout.landscape() ? 0.8f : 0.9f);
    setPosition(parent()->center() +
                (layout.landscape() ? Vec2{layout.tablet ? 220 : 230, 5} : Vec2{0, -222}));

    funFactLabel_.setVisible(open);
    funFactLabel_.setBox(shape.textBox);
    funFactLabel_.setPosition(center());
    funFactCloseButton_.setPosition(center() + shape.closeButton);
}

} // namespace tablebright
