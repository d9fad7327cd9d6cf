/*
 * Builds one column of labels and pictures for the stored edition, then stacks it from the top
 * down. The constructor creates the nodes without heights, and calculatePositionNew does the
 * layout in one pass: each element is sized, then placed from the lower edge of the one above.
 * Labels that an edition hides are still created and measured, so the layout goes by their height
 * and not by their visibility.
 */
#include "consent/TutorialScrollView.h"

#include "app/PlatformBridge.h"
#include "ui/Fonts.h"
#include "ui/ShadowLabel.h"

#include <algorithm>

namespace tablebright {
namespace {

/// The width of a picture that spans its share of the page exactly.
constexpr float pictureUnit = 325;
/// The second part of a split text starts with a line break, whose line this takes back.
constexpr float splitOverlap = 17;

float seenHeight(const Node& node) {
    return node.height() * node.scaleY();
}

} // namespace

TutorialScrollView::TutorialScrollView()
    : ScrollList({.touchDuringBounce = ui::KineticScroller::TouchDuringBounce::StopsIt}),
      edition_(storedEdition()), title_(addHeadline(localized("TutHeadlineOneKlo"))),
      picture_(addPicture("TutorialImage.webp", 0.8f, 0.85f, 0.6f)) {
    // A missing edition equals neither value, so it gets no captions, although its texts are the
    // Spider edition's.
    if (edition_ == Edition::Klondike || edition_ == Edition::Spider)
        addPictureCaptions();
    if (edition_ == Edition::Klondike) {
        firstHelp_ = addPicture("Help_1.webp", 0.8f, 0.7f, 0.7f);
        secondHelp_ = addPicture("Help_2.webp", 0.75f, 0.7f, 0.7f);
    }
    // Adding the sections in table order keeps sections_ in step with Topic, which
    // placeHelpPictures uses as an index.
    for (const TutorialSection& script : tutorialSections)
        addSection(script);
    calculatePositionNew();
}

std::unique_ptr<TutorialScrollView> TutorialScrollView::createScene() {
    return std::make_unique<TutorialScrollView>();
}

Label& TutorialScrollView::addHeadline(std::string_view text) {
    return content().add<Label>(
        {.z = 7, .anchor = anchors::left}, text,
        TextStyle{.font = ui::boldFont(), .align = Align::Center, .color = {13, 13, 13}});
}

void TutorialScrollView::addSection(const TutorialSection& script) {
    const std::string_view suffix = tutorialKeySuffix(edition_);
    // The key is built from three parts: for Klondike's Easy section it is headLineThreeEasyKlo.
    // Spider adds no ending.
    Section section{script, addHeadline(localized(format("headLine%s%s", script.stem, suffix)))};
    section.headline.setVisible(showsHeadline(edition_, script.topic));

    const std::string text = localized(format("text%s%s", script.stem, suffix));
    const TextStyle style{.font = ui::normalFont(), .align = Align::Center, .color = {65, 65, 65}};
    const Placement placement{
        .z = 7, .anchor = anchors::topLeft, .visible = showsText(edition_, script.topic)};
    // There is at least one part even for an empty text, and placeSection relies on that when it
    // takes the first.
    for (const auto& part : splitsText(edition_, script.topic) ? splitInTwo(text) : std::vector{text})
        section.texts.push_back(&content().add<Label>(placement, part, style));
    sections_.push_back(std::move(section));
}

Sprite& TutorialScrollView::addPicture(std::string_view name, float portrait, float landscape,
                                       float longLandscape) {
    const float landscapeShare = bridge().isIphoneXSettings() ? 0.5f * longLandscape : 0.45f * landscape;
    // In portrait the first picture takes 0.85 * 0.8 = 0.68 of the page. On a page 390 wide that
    // is a scale of 390 * 0.68 / 325, about 0.82.
    const float share = contentSize().isLandscape() ? landscapeShare : 0.85f * portrait;
    return content().add<Sprite>({.at = Vec2{center().x, 0}, .z = 1, .scale = width() * share / pictureUnit},
                                 name);
}

void TutorialScrollView::addPictureCaptions() {
    const Size size = picture_.contentSize();
    TextStyle style = ui::captionStyle(ui::normalFont(), 26, {size.width / 4 - 4, 11});
    style.color = {45, 45, 45};
    const auto addCaption = [&](const char* key, Vec2 at) {
        // The captions are children of the picture, so they move and shrink with it and need no
        // place in the layout.
        picture_.add<Label>({.at = at}, localized(key), style);
    };
    addCaption("TutKlondikFoundation", {size.width / 4, size.height + 10});
    addCaption(edition_ == Edition::Klondike ? "TutKlondikWaste" : "TutKlondikStock",
               {size.width * 3 / 4, size.height + 10});
    addCaption("TutKlondikTableaus", {size.width / 2, -12});
}

float TutorialScrollView::margin() const {
    if (!landscape())
        return 25;
    return bridge().isIphoneXSettings() ? 20 : 0;
}

void TutorialScrollView::sizeLabel(Label& label, float phoneSize, float tabletSize) const {
    // A portrait page 390 wide leaves 390 - 30 - 25 = 335 and puts the left edge at 27.5.
    // Landscape gives up another quarter of the width. A label's height counts only after this
    // call, because the box and the font size decide how its lines break.
    const float columnWidth = width() - 30 - margin() - (landscape() ? width() / 4 : 0);
    label.setBox({columnWidth, 0});
    label.setFontSize(bridge().isIPad() ? tabletSize : phoneSize);
    label.setX((width() - columnWidth) / 2);
}

void TutorialScrollView::calculatePositionNew() {
    const bool longPhone = bridge().isIphoneXSettings();
    sizeLabel(title_, 30, 27);
    // Half the margin is taken off in portrait only: a plain phone puts the title 45 - 12.5 = 32.5
    // below the top, and 15 below it in landscape.
    title_.setY(height() - (landscape() ? (longPhone ? 25 : 15) : (longPhone ? 105 : 45) - margin() / 2));
    picture_.setY(title_.y() - seenHeight(picture_) / 2 - (landscape() ? 30 : 35));

    // The first headline keeps a little closer to the picture in landscape.
    float y = picture_.y() - seenHeight(picture_) / 2 + (landscape() ? 10 : 0);
    for (const Section& section : sections_)
        y = placeSection(section, y);
    if (firstHelp_)
        placeHelpPictures();
    // The estimate alone would let a short page scroll out of sight.
    setRange({0, std::min(estimatedLength(), center().y - y)});
}

float TutorialScrollView::placeSection(const Section& section, float top) const {
    sizeLabel(section.headline, 21, 18);
    for (Label* text : section.texts)
        sizeLabel(*text, 15, 13);

    // Goal and Rules keep their gaps in any case, later topics only if their first text has a
    // height. From a top of 500 with gaps of 55 and 15, the headline goes to 445 and the text
    // starts at 430; with an empty text both stay at 500, before the Spider edition's extra 15.
    const bool takesRoom = section.script.topic < Topic::Easy || section.texts.front()->height() > 0;
    section.headline.setY(top - (takesRoom ? section.script.gapAbove : 0));
    float y = section.headline.y() - (takesRoom ? section.script.gapBelow : 0);
    if (edition_ == Edition::Spider)
        y -= 15;
    for (Label* text : section.texts) {
        // If the first part ends at 230, the second starts at 247, so its leading line break
        // leaves no hole in the text.
        text->setY(text == section.texts.front() ? y : y + splitOverlap);
        y = text->y() - seenHeight(*text);
    }
    return y;
}

/// The texts above the two pictures end in blank lines that make room for them.
void TutorialScrollView::placeHelpPictures() {
    const Label& textBelow = *sections_[static_cast<std::size_t>(Topic::Easy)].texts.front();
    // Half the picture's height is added because its position is its middle; its lower edge ends
    // up 15 above the text, or 5 in landscape.
    firstHelp_->setY(textBelow.y() + seenHeight(*firstHelp_) / 2 + (landscape() ? 5 : 15));
    secondHelp_->setY(sections_.back().headline.y() + seenHeight(*secondHelp_) / 2 + (landscape() ? 30 : 40));
}

float TutorialScrollView::estimatedLength() const {
    float labels = seenHeight(title_);
    for (const Section& section : sections_) {
        labels += seenHeight(section.headline);
        // The Goal text is left out of the sum, though its headline counts.
        if (section.script.topic == Topic::Goal)
            continue;
        for (const Label* text : section.texts)
            labels += seenHeight(*text);
    }
    const float tabletRoom = landscape() ? 400 : 350;
    const float phoneRoom = landscape() ? 440 : 300;
    // Labels of 1500 in the Spider edition on a phone in portrait give 1500 + 300 + 185 = 1985.
    return labels + (bridge().isIPad() ? tabletRoom : phoneRoom) + (edition_ == Edition::Spider ? 185 : 0);
}

} // namespace tablebright
