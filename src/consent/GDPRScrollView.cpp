/*
 * Fills a scrolling list with two columns of text that share one place, and shows one of them at a
 * time. openStatistik builds both; showPage then picks one by rightsPageShown_ and fits the scroll
 * range and bar to its length. Links open web pages or turn to the other column, which the popup
 * hears of through GDPR::updateCCPA. Sideways swipes go to the popup as well.
 */
#include "consent/GDPRScrollView.h"

#include "app/Config.h"
#include "app/PlatformBridge.h"
#include "app/ShippedPage.h"
#include "consent/ConsentText.h"
#include "consent/GDPR.h"
#include "ui/CardFan.h"
#include "ui/Sounds.h"

namespace tablebright {
namespace {

using Print = ConsentText::Print;

constexpr float pageTop = 290;
constexpr float shortestSwipe = 20;

// With no stored edition the Spider greeting is used; that case leaves the switch for the last
// line.
const char* greetingKey() {
    switch (storedEdition().value_or(Edition::Spider)) {
        case Edition::FreeCell: return "FirstStartTextFreecell";
        case Edition::Klondike: return "FirstStartTextKlondik";
        case Edition::Pyramid: return "FirstStartTextSpiderette";
        case Edition::Spider: break;
    }
    return "FirstStartText";
}

} // namespace

GDPRScrollView::GDPRScrollView()
    : ScrollList(
          {.range = {pageTop, 505}, .touchMode = TouchMode::Sharing, .buttons = ScrollTarget::ConsentText}),
      frameWidth_(Sprite("StatisticPopUp.webp").width()) {}

std::unique_ptr<GDPRScrollView> GDPRScrollView::createScene() {
    return std::make_unique<GDPRScrollView>();
}

// Clears the content first, so a second call does not stack new pages on old ones. Both pages must
// be built before showPage, which reads their text heights and the greeting's.
void GDPRScrollView::openStatistik() {
    content().removeAllChildren();
    addScrollBar({}, 90);
    consentPage_ = content().add<ConsentText>({.at = Vec2{frameWidth_ / 2, 0}, .z = 1});
    rightsPage_ = content().add<ConsentText>({.at = consentPage_->position(), .z = 1});
    addCards();
    buildConsentPage();
    buildRightsPage();
    showPage();
}

void GDPRScrollView::addCards() {
    float lag = 0;
    for (const ui::FannedCard& card : ui::cardFan) {
        // The lag is added to the first wait and taken from the last, so each card's round lasts
        // 4.3 s and the wave keeps its shape. The first card swells after 2.2 s, the second after
        // 2.3 s. A lag above 1.5 would make the last wait negative.
        consentPage_
            ->add<Sprite>({.at = card.offset + Vec2{-3, -62}, .scale = 0.5f, .rotation = card.rotation},
                          card.picture)
            .run(repeatForever(
                sequence(delay(2.2f + lag), scaleTo(0.3f, 0.55f), scaleTo(0.3f, 0.5f), delay(1.5f - lag))));
        lag += 0.1f;
    }
}

void GDPRScrollView::buildConsentPage() {
    constexpr ConsentText::Underline solid{.opacity = 255, .anchor = anchors::center};
    ConsentText& page = *consentPage_;
    greetingHeight_ = page.addParagraph(83, greetingKey()).height() / 2;
    page.addParagraph(15, "GDPR_All_A-new");
    page.addParagraph(15, "GDPR_All_B-new");
    page.addLink(23, {format("%s.", localized("GDPR_15")), [this] { pushPrivacy(); }, solid});
    page.addParagraph(16, "GDPR_16-new");
    page.addLink(20, {localized("GDPR_17"), [this] { pushTerms(); }, solid});
    page.addParagraph(25, "CCPA_1", Print::Small);
    const float aboveLink = page.bottom();
    page.addLink(20, {.text = localized("CCPA_Link"),
                      .callback = [this] { pushCCPA(); },
                      .underline = {.length = 0.98f, .shown = device().languageCode == "en"},
                      .print = Print::Small});
    // Goes back above the link, so the next gap counts from the small paragraph: the link's middle
    // lies 20 below it and the next text starts 45 below it, however tall the link is.
    page.continueAt(aboveLink);
    page.addParagraph(45, "CCPA_2", Print::Dim);
    page.addParagraph(35, "GDPR_18").setAnchor(anchors::left);
}

void GDPRScrollView::buildRightsPage() {
    const ConsentText::Link privacy{
        .text = localized("GDPR_15"), .callback = [this] { pushPrivacy(); }, .x = 5};
    ConsentText& page = *rightsPage_;
    page.addParagraph(10, "CCPA_Detail_1");
    page.addParagraph(15, "CCPA_Detail_2");
    page.addLink(20, privacy);
    page.addParagraph(15, "CCPA_Detail_3");
    page.addParagraph(15, "CCPA_Detail_4");
    page.addLink(20, privacy);
    page.addParagraph(15, "CCPA_Detail_5");
    page.addLink(20, {.text = localized("GDPR_17"), .callback = [this] { pushTerms(); }, .x = 5});
}

void GDPRScrollView::showPage() {
    consentPage_->setVisible(!rightsPageShown_);
    rightsPage_->setVisible(rightsPageShown_);
    // With 700 of text and a greeting of 60, the consent page ends at 430 + 700 - 60 = 1070. The
    // bar's factor is then 0.3 - 126 / 4100, about 0.27; it is 0.3 for an end of 944 and shrinks
    // as the page grows.
    const float end = rightsPageShown_ ? 270 + rightsPage_->textHeight()
                                       : 430 + consentPage_->textHeight() - greetingHeight_;
    setRange({pageTop, end});
    setScrollBarTrack({.start = {frameWidth_ - 44.5f, 361},
                       .factor = 0.3f - (end - 944) / (rightsPageShown_ ? 3500.0f : 4100.0f)});
    scrollTo(pageTop);
}

void GDPRScrollView::pushPrivacy() {
    ui::playClick();
    bridge().openURL(shippedPage(config::privacyPolicyPage));
}

void GDPRScrollView::pushTerms() {
    ui::playClick();
    bridge().openURL(shippedPage(config::termsOfUsePage));
}

void GDPRScrollView::pushCCPA() {
    ui::playClick();
    rightsPageShown_ = !rightsPageShown_;
    showPage();
    // The popup is told only on the way to the rights page. On the way back it is the caller and
    // has already changed its own flag.
    if (auto* popup = GDPR::sharedInstance(); popup && rightsPageShown_)
        popup->updateCCPA();
}

void GDPRScrollView::touchEnded(const Touch& touch) {
    ScrollList::touchEnded(touch);
    auto* popup = GDPR::sharedInstance();
    // A touch from x 200 to x 150 gives 50 and asks for the next page; the reverse gives -50 and
    // asks for the previous one. Exactly 20 does nothing. Vertical movement is not looked at.
    const float leftwards = touch.start.x - touch.location.x;
    if (popup && leftwards > shortestSwipe)
        popup->pushNextTut();
    else if (popup && leftwards < -shortestSwipe)
        popup->pushPrevTut();
}

} // namespace tablebright
