/*
 * Shows one of two pages by refilling the same text and picture instead of keeping two sets of
 * nodes. The arrows and the popup's swipes all end in showPage, which sets every part that differs
 * between the pages. The stored edition picks the texts and the captions.
 */
#include "consent/IntroPages.h"

#include "app/Edition.h"
#include "ui/Buttons.h"
#include "ui/Fonts.h"

namespace tablebright {
namespace {

struct Caption {
    const char* key;
    float x;
    /// The point of the caption that stands at x.
    Vec2 anchor = anchors::left;
};

struct Script {
    const char* firstText;
    const char* secondText;
    float secondTextY;
    std::vector<Caption> captions;
};

constexpr Vec2 textPlace{-105, 87};

// Any edition other than FreeCell and Klondike gets the Spider script. The number in a key is not
// the page number: FreeCell opens with its text 2.
Script editionScript() {
    if (isEdition(Edition::FreeCell))
        return {"tutText2FreeCell", "tutText1FreeCell", 95, {{"freecells", 75}, {"Foundation", -95}}};
    if (isEdition(Edition::Klondike))
        return {"tutText1", "tutText2", textPlace.y, {{"Foundation", 75}}};
    return {"tutText1Spider", "tutText2Spider", textPlace.y, {{"FoundationSpider", 170, anchors::right}}};
}

TextStyle textStyle() {
    TextStyle style = ui::captionStyle(ui::normalFont(), 14, {105, 35});
    style.verticalAlign = VerticalAlign::Top;
    return style;
}

void setAvailable(MenuItem& arrow, bool available) {
    arrow.setEnabled(available);
    arrow.setOpacity(available ? 255 : 89);
}

} // namespace

// Members are set up in the order of their declaration, and the captions and dots hang in the
// picture, so picture_ has to be declared before them.
IntroPages::IntroPages()
    : text_(add<Label>({.anchor = anchors::left}, "", textStyle())),
      picture_(add<Sprite>({.at = Vec2{0, -21}, .scale = 0.65f}, "TutNew_1.webp")),
      captions_(picture_.add<Node>({.at = picture_.center(), .z = 1})), firstDot_(addDot(-7)),
      secondDot_(addDot(7)), previousArrow_(addArrow(Page::First)), nextArrow_(addArrow(Page::Second)) {
    // Both arrows use one picture. Multiplying mirrors this one and keeps its size, so 0.95
    // becomes -0.95 across.
    nextArrow_.multiplyScale(-1, 1);
    addCaptions();
    placeArrows();
    showPage(Page::First);
}

void IntroPages::addCaptions() {
    const TextStyle style = ui::lightStyle(ui::boldItalicFont(), 19);
    for (const Caption& caption : editionScript().captions)
        captions_.add<Label>({.at = Vec2{caption.x, 117}, .anchor = caption.anchor}, localized(caption.key),
                             style);
}

Sprite& IntroPages::addDot(float x) {
    // Offsets here are in the picture's own units and shrink with its scale of 0.65: 111 down is
    // about 72 in this node.
    return picture_.add<Sprite>({.at = picture_.center() + Vec2{x, -111}, .z = 1, .scale = 0.7f},
                                "dotWhite.webp");
}

MenuItem& IntroPages::addArrow(Page target) {
    return ui::addButton(*this, {.scale = 0.95f}, "nextTutorialButton.webp",
                         [this, target] { showPage(target); });
}

float IntroPages::buttonRow() {
    return visibleSize().isPortrait() ? -144 : -132;
}

void IntroPages::placeArrows() {
    previousArrow_.setPosition(-99, buttonRow());
    nextArrow_.setPosition(99, buttonRow());
}

// Asking for the page that already shows changes nothing, so a swipe beyond either end does no
// harm.
void IntroPages::showPage(Page page) {
    const bool first = page == Page::First;
    const Script script = editionScript();
    text_.setText(localized(first ? script.firstText : script.secondText));
    text_.setPosition(textPlace.x, first ? textPlace.y : script.secondTextY);
    picture_.setPicture(first ? "TutNew_1.webp" : "TutNew_2.webp");
    captions_.setVisible(!first);
    firstDot_.setOpacity(first ? 255 : 127);
    secondDot_.setOpacity(first ? 127 : 255);
    setAvailable(previousArrow_, !first);
    setAvailable(nextArrow_, first);
}

} // namespace tablebright
