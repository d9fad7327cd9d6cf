/*
 * Plays the consent popup from the first start to its closing: the greeting, the acceptance, the
 * two tutorial pages behind it, the policy links and the privacy rights page. FirstStart starts
 * the app without consent and gives the tests their gestures; scrolling and swiping go by the band
 * in which the text shows. topRowGroups reads the second tutorial picture pixel by pixel, so that
 * captions can be held against what is drawn under them. The tests then compare what is shown,
 * what is stored and what the activity was asked to do.
 */
#include "app/Config.h"
#include "app/ShippedPage.h"
#include "consent/GDPR.h"
#include "consent/GDPRScrollView.h"
#include "harness/Paths.h"
#include "harness/Pixels.h"
#include "harness/Reading.h"
#include "screen/MenuController.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <tuple>
#include <utility>

namespace tablebright::test {
namespace {

using testing::HasSubstr;

class FirstStart : public TestApp {
public:
    // The inner parentheses make a comma expression: consented is cleared first, then the changed
    // setup goes to the base. A caller's own value for consented is therefore overridden.
    explicit FirstStart(AppSetup setup = {}) : TestApp((setup.consented = false, setup)) {}

    // Usable only while the popup's scroll view exists, since the shared pointer is dereferenced.
    GDPRScrollView& text() const { return *GDPRScrollView::sharedInstance(); }
    /// The band between the popup's two masks.
    Rect window() const { return text().toWorld().apply(Rect{{43, 60}, {234, 232}}); }
    void pressKey(std::string_view key) { pressText(localized(key)); }

    void scrollToLabel(const Label* label) {
        // A failed assertion leaves this helper but not the test that called it, which goes on
        // with its next line.
        ASSERT_NE(label, nullptr);
        // Measured on the screen, while scrollTo takes the content's own units, hence the division
        // by the parent's scale. A label 50 below the window's centre at scale 2 raises the
        // content by 25.
        const float distance = window().center().y - label->worldBoundingBox().center().y;
        text().scrollTo(text().content().y() + distance / text().parent()->scale());
    }
    // Scrolls first because a link outside the window does not answer a tap.
    void followLink(const std::string& link) {
        scrollToLabel(findLabel(link));
        pressText(link);
    }
    // A negative distance swipes to the left, which leads to the second page.
    void swipe(float distance) { drag(window().center(), window().center() + Vec2{distance, 0}); }
};

// The order is tied to the names in the operator below, which are picked by the enumerator's
// value.
enum class Group { Foundations, FreeCells, Unknown };

// Lets a failed comparison print the group in words instead of as a bare number.
std::ostream& operator<<(std::ostream& out, Group group) {
    const char* names[]{"foundations", "free cells", "a group without an empty place"};
    return out << names[static_cast<int>(group)];
}

/// A group of places in the top row of a picture of the table, as the screen shows it.
struct TopRowGroup {
    // Stays Unknown until an empty place in the group tells its kind.
    Group kind = Group::Unknown;
    // Screen coordinates, so they can be compared directly with a label's worldBoundingBox.
    float minX = 0, maxX = 0, top = 0;
};

/// The places of the picture's top row, told apart by their empty places: an empty foundation shows
/// an A, an empty free cell shows nothing. A group of nothing but cards is Unknown.
std::vector<TopRowGroup> topRowGroups(const Sprite& sprite) {
    const ShownPixels picture(sprite);
    const auto opaque = [](Rgba c) { return c.alpha == 255; };
    // Card paper, and the pale edges and letters of the empty places; not the felt, gold or ink.
    const auto pale = [&](Rgba c) {
        // Pale means fairly bright and nearly grey. A colour of 200, 190, 180 passes with a low of
        // 180 and a spread of 20; 220, 180, 90 fails on both counts.
        const int low = std::min({c.red, c.green, c.blue}), high = std::max({c.red, c.green, c.blue});
        return opaque(c) && low > 120 && high - low < 50;
    };
    // Stricter than pale: each channel must exceed 215, so a greyer edge or letter can be pale
    // without being paper.
    const auto paper = [&](Rgba c) { return opaque(c) && std::min({c.red, c.green, c.blue}) > 215; };
    // The right and bottom bounds are excluded, so an empty range counts nothing.
    const auto count = [&](int left, int right, int top, int bottom, const auto& kind) {
        int found = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                found += kind(picture.at(x, y)) ? 1 : 0;
        return found;
    };
    const auto rowIsPale = [&](int y) { return count(0, picture.width(), y, y + 1, pale) > 0; };

    // Takes the first unbroken run of rows holding a pale pixel. The run ends at the first row
    // without one, so cards further down do not count. In a picture with no pale row, top and
    // bottom both reach its height, no column is pale and the result is empty.
    int top = 0;
    while (top < picture.height() && !rowIsPale(top))
        ++top;
    int bottom = top;
    while (bottom < picture.height() && rowIsPale(bottom))
        ++bottom;
    const auto columnIsPale = [&](int x) { return count(x, x + 1, top, bottom, pale) > 0; };

    const float pixelsPerPoint = static_cast<float>(picture.width()) / sprite.contentSize().width;
    // The gap that parts two groups is 8 points, whatever the picture's resolution: 600 pixels
    // shown 300 points wide give 2 pixels a point and a gap of 16 pixels.
    const int groupGap = static_cast<int>(8 * pixelsPerPoint);
    std::vector<TopRowGroup> groups;
    std::vector<Group> placesOfGroup;
    // Far enough to the left that even a place starting at column 0 opens a group, so
    // groups.back() below has something to return.
    int end = -groupGap - 1;
    // The header has no increment because the body moves x on, by one column or over a whole
    // place.
    for (int x = 0; x < picture.width();) {
        if (!columnIsPale(x)) {
            ++x;
            continue;
        }
        const int left = x;
        while (x < picture.width() && columnIsPale(x))
            ++x;
        const int right = x;
        const int area = (right - left) * (bottom - top);
        // Cuts a quarter off each side, leaving the middle half, where an empty foundation has its
        // letter and its pale edges are out of the way. A place of 60 by 80 pixels is searched
        // over 30 by 40.
        const int inset = (right - left) / 4, middle = (bottom - top) / 4;
        Group place = Group::Unknown;
        // Paper on less than a third of the area means an empty place. With 60 by 80 pixels, that
        // is fewer than 1600 of 4800; with more, the place counts as a card and stays Unknown.
        if (count(left, right, top, bottom, paper) * 3 < area)
            place = count(left + inset, right - inset, top + middle, bottom - middle, pale) > 0
                        ? Group::Foundations
                        : Group::FreeCells;
        if (left - end > groupGap)
            groups.push_back({.minX = picture.onScreen(left, top).x, .top = picture.onScreen(left, top).y});
        TopRowGroup& group = groups.back();
        group.maxX = picture.onScreen(right, top).x;
        // An empty foundation settles the kind for good, while an empty free cell gives way to a
        // foundation found later. An Unknown place changes nothing.
        if (place != Group::Unknown && group.kind != Group::Foundations)
            group.kind = place;
        end = right;
    }
    return groups;
}

TEST(Consent, LeadsThroughTheIntroductionOnceAndNeverAgain) {
    FirstStart app;
    EXPECT_TRUE(app.shows("FirstStartTextFreecell"));
    EXPECT_FALSE(TestApp::screen().barShown());
    // Neither a tap at the edge nor a swipe may count as consent or leave the greeting.
    app.tap({5, 5});
    app.swipe(-60);
    EXPECT_FALSE(store().get(keys::SettingGDPR));
    EXPECT_FALSE(app.activity().received("setAnalyticsEnabled(true)"));

    app.pressKey("OK");
    EXPECT_TRUE(store().get(keys::SettingGDPR));
    EXPECT_TRUE(app.activity().received("sendEvent(Conversion_Accept)"));
    EXPECT_TRUE(app.activity().received("setAnalyticsEnabled(true)"));
    EXPECT_FALSE(app.shows("FirstStartTextFreecell"));
    EXPECT_TRUE(app.shows("tutText2FreeCell"));

    app.pressKey("CloseNew");
    EXPECT_EQ(GDPR::sharedInstance(), nullptr);
    EXPECT_TRUE(TestApp::screen().barShown());
    EXPECT_FALSE(TestApp::screen().overlays.consentOpen());
    // A new start after the popup was closed must not bring it back.
    app.restart();
    EXPECT_EQ(GDPR::sharedInstance(), nullptr);
}

TEST(Consent, ComesBackWhenTheAppEndedBeforeThePopupWasClosed) {
    FirstStart app;
    // OK already stores the consent, as the test above shows, yet the popup returns until CloseNew
    // has been pressed.
    app.pressKey("OK");
    app.restart();
    EXPECT_TRUE(app.shows("GDPR_Headline"));
}

TEST(Consent, ArrowsAndSwipesTurnTheIntroductionOfEachEdition) {
    // FreeCell shows its text 2 before its text 1; the other editions go from 1 to 2.
    const struct {
        Edition edition;
        const char *greeting, *first, *second, *caption;
    } cases[]{
        {Edition::FreeCell, "FirstStartTextFreecell", "tutText2FreeCell", "tutText1FreeCell", "freecells"},
        {Edition::Klondike, "FirstStartTextKlondik", "tutText1", "tutText2", "Foundation"},
        {Edition::Spider, "FirstStartText", "tutText1Spider", "tutText2Spider", "FoundationSpider"},
        {Edition::Pyramid, "FirstStartTextSpiderette", "tutText1Spider", "tutText2Spider",
         "FoundationSpider"},
    };
    for (const auto& [edition, greeting, first, second, caption] : cases) {
        SCOPED_TRACE(greeting);
        FirstStart app({.edition = edition});
        EXPECT_TRUE(app.shows(greeting));
        app.pressKey("OK");
        // A swipe of 20 leaves the page as it is and one of 21 turns it, so the limit lies between
        // them. The caption tells the pages apart, being on the second alone.
        app.swipe(-20);
        EXPECT_TRUE(app.shows(first) && !app.shows(caption));
        app.swipe(-21);
        EXPECT_TRUE(app.shows(second) && app.shows(caption) && app.findSprite("TutNew_2.webp"));
        // From the second page the arrow leads round to the first.
        app.pressPicture("nextTutorialButton.webp");
        EXPECT_TRUE(app.shows(first));
        // The turn of the device must keep the first page, or the next press would not lead to the
        // second.
        app.turnDevice();
        app.pressPicture("nextTutorialButton.webp");
        EXPECT_TRUE(app.shows(second));
        app.swipe(21);
        EXPECT_TRUE(app.shows(first));
    }
}

TEST(Consent, TheSecondPageNamesItsTwoGroupsApartInEveryLanguage) {
    for (const auto& [language, country] : everySpeaker) {
        SCOPED_TRACE(format("%s-%s", language, country));
        FirstStart app({.language = language, .country = country});
        app.pressKey("OK");
        app.pressPicture("nextTutorialButton.webp");
        const Label* homes = app.findLabel(localized("Foundation"));
        const Label* cells = app.findLabel(localized("freecells"));
        ASSERT_TRUE(homes && cells);
        const Rect left = homes->worldBoundingBox();
        const Rect right = cells->worldBoundingBox();
        // The boxes may not even touch, and together they must stay within the screen's width.
        EXPECT_LT(left.maxX(), right.minX());
        EXPECT_GT(left.minX(), 0);
        EXPECT_LT(right.maxX(), visibleSize().width);
    }
}

TEST(Consent, TheSecondPictureShowsTheTopRowInTheTablesOrderWithEachCaptionOverTheGroupItNames) {
    struct Caption {
        const char* key;
        Group names;
    };
    // From left to right, as the table lays them. Klondike's caption starts over the place of the table's
    // free cells and runs to the picture's edge, so that picture shows its foundations there, alone.
    const std::vector<Group> topRow{Group::Foundations, Group::FreeCells};
    const struct {
        Edition edition;
        std::vector<Group> shown;
        std::vector<Caption> captions;
    } cases[]{
        {Edition::FreeCell, topRow, {{"Foundation", Group::Foundations}, {"freecells", Group::FreeCells}}},
        {Edition::Klondike, {Group::Foundations}, {{"Foundation", Group::Foundations}}},
        {Edition::Spider, topRow, {{"FoundationSpider", Group::FreeCells}}},
        {Edition::Pyramid, topRow, {{"FoundationSpider", Group::FreeCells}}},
    };
    for (const auto& [edition, shown, captions] : cases) {
        for (const auto& [language, country] : everySpeaker) {
            SCOPED_TRACE(format("%s, %s-%s", config::of(edition).title, language, country));
            FirstStart app({.edition = edition, .language = language, .country = country});
            app.pressKey("OK");
            app.pressPicture("nextTutorialButton.webp");
            const Sprite* picture = app.findSprite("TutNew_2.webp");
            ASSERT_TRUE(picture);
            const std::vector<TopRowGroup> groups = topRowGroups(*picture);
            std::vector<Group> kinds;
            // The groups come from left to right, so this also compares their order, not just
            // which kinds there are.
            std::ranges::transform(groups, std::back_inserter(kinds), &TopRowGroup::kind);
            EXPECT_EQ(kinds, shown);
            for (const auto& [key, named] : captions) {
                SCOPED_TRACE(key);
                const Label* caption = app.findLabel(localized(key));
                ASSERT_TRUE(caption);
                const Rect box = caption->worldBoundingBox();
                std::vector<TopRowGroup> under;
                // Overlap in width only, with touching edges left out: a caption from 100 to 150
                // does not stand over a group from 20 to 100.
                std::ranges::copy_if(groups, std::back_inserter(under), [&box](const TopRowGroup& group) {
                    return group.minX < box.maxX() && box.minX() < group.maxX;
                });
                // Must be an assertion that stops, as the lines below read under[0].
                ASSERT_EQ(under.size(), 1u) << "it stands over one group";
                EXPECT_EQ(under[0].kind, named);
                EXPECT_GT(box.center().x, under[0].minX);
                EXPECT_LT(box.center().x, under[0].maxX);
                // The screen's y grows upwards, so the caption's lower edge may not be below the
                // top of the group.
                EXPECT_GE(box.minY(), under[0].top);
            }
        }
    }
}

TEST(Consent, ALinkOpensOnATapButNotOnADragOrOutOfSight) {
    FirstStart app;
    const Label* terms = app.findLabel(localized("GDPR_17"));
    // Makes sure the link really starts below the window; otherwise the tap would prove nothing.
    ASSERT_LT(terms->worldBoundingBox().maxY(), app.window().minY());
    app.tap(terms->worldBoundingBox().center() + Vec2{100, 0});

    app.scrollToLabel(terms);
    const Vec2 link = terms->worldBoundingBox().center();
    app.drag(link, link + Vec2{0, 30});
    // The drag began on the link and must have moved the text by more than 20, so it was taken as
    // scrolling. The count after it covers the earlier tap as well.
    EXPECT_GT(terms->worldBoundingBox().center().y, link.y + 20);
    EXPECT_EQ(app.activity().count("openURL"), 0);

    app.followLink(localized("GDPR_17"));
    app.followLink(localized("GDPR_15") + ".");
    const auto opened = app.activity().callsOf("openURL");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].text(0), shippedPage(config::termsOfUsePage));
    EXPECT_EQ(opened[1].text(0), shippedPage(config::privacyPolicyPage));
}

TEST(Consent, ThePoliciesAreShippedPagesInThePlayersLanguage) {
    struct Case {
        std::string language, country, page;
    };
    // Czech has no texts, so it reads the English of a country outside America.
    const Case cases[] = {{"en", "US", "en"},
                          {"de", "DE", "de"},
                          {"pt", "BR", "pt-BR"},
                          {"he", "IL", "he"},
                          {"cs", "CZ", "en-GB"}};
    for (const Case& c : cases) {
        FirstStart app({.language = c.language, .country = c.country});
        app.followLink(localized("GDPR_17"));
        app.followLink(localized("GDPR_15") + ".");
        const auto opened = app.activity().callsOf("openURL");
        ASSERT_EQ(opened.size(), 2u) << c.language;
        for (const auto& [call, page, title] :
             {std::tuple(opened[0], "terms", "GDPR_17"), std::tuple(opened[1], "privacy", "GDPR_15")}) {
            // For Czech, for instance, the first path ends in terms_en-GB.html.
            const std::string path = projectPath(format("build/resources/Pages/%s_%s.html", page, c.page));
            EXPECT_EQ(call.text(0), fileAddress(std::filesystem::absolute(path).lexically_normal().string()));
            // The address alone would not show that the page is there in the right language; its
            // title does.
            EXPECT_THAT(contentOf(path), HasSubstr(format("<title>%s</title>", localized(title))));
        }
    }
}

TEST(Consent, ThePrivacyRightsPageLeadsBackOrAccepts) {
    FirstStart app;
    app.followLink(localized("CCPA_Link"));
    EXPECT_TRUE(app.shows("CCPA_Detail_1") && !app.shows("GDPR_18"));
    // The link lies further down the first page, so the new page has to start again from the lower
    // end of its range.
    EXPECT_EQ(app.text().content().y(), app.text().range().lower);

    // The rights page must outlast the turn, as the close button belongs to it and is gone on the
    // page behind.
    app.turnDevice();
    app.pressPicture("ButtonCloseX.webp");
    EXPECT_TRUE(!app.shows("CCPA_Detail_1") && app.shows("GDPR_18"));
    EXPECT_EQ(app.findButton("ButtonCloseX.webp"), nullptr);

    // OK works from the rights page too, without going back first.
    app.followLink(localized("CCPA_Link"));
    app.pressKey("OK");
    EXPECT_TRUE(store().get(keys::SettingGDPR));
    EXPECT_EQ(app.findButton("ButtonCloseX.webp"), nullptr);
    EXPECT_EQ(app.findLabel(localized("CloseNew"))->worldBoundingBox().center().x, visibleSize().width / 2);
}

TEST(Consent, ASecondRequestUsesThePopupThatIsUp) {
    FirstStart app;
    app.application().firstStartPopup();
    TestApp::screen().openATTPopup();
    app.application().firstStartPopupWithTutorial();
    // Three requests in a row still give a single popup. Consent is stored by now although OK was
    // never pressed.
    EXPECT_EQ(app.shown<GDPR>().size(), 1u);
    EXPECT_TRUE(store().get(keys::SettingGDPR));
    app.pressKey("CloseNew");
    EXPECT_TRUE(app.shown<GDPR>().empty());
}

TEST(Consent, ATrackingRequestShowsTheConsentPageAndLeavesNothingBehind) {
    TestApp app;
    // The lambda has to close what it opens, so it goes through both buttons to the end.
    expectNothingLeftBehind(app, [&] {
        TestApp::screen().openATTPopup();
        EXPECT_NE(app.findLabel(localized("GDPR_18")), nullptr);
        app.pressText(localized("OK"));
        app.pressText(localized("CloseNew"));
    });
}

TEST(Consent, TheLastLineOfBothPagesCanBeReachedInEveryLanguageOnEveryDevice) {
    for (const TestDevice& device : devices::all) {
        for (const bool landscape : {false, true}) {
            for (const Edition edition : allEditions) {
                SCOPED_TRACE(format("%s, landscape %d, edition %d", device.name, landscape,
                                    static_cast<int>(edition)));
                FirstStart app({.device = device, .landscape = landscape, .edition = edition});
                forEachLanguage([&] {
                    // Run for each language, so that both pages are measured with that language's
                    // texts.
                    app.text().openStatistik();
                    for (int page = 0; page < 2; ++page) {
                        const Rect end = lastLineAtEnd(app.text());
                        // Scrolled to the end, the last line must not lie below the window, nor
                        // more than 40 above its centre, which would mean the text scrolls too
                        // far.
                        EXPECT_GE(end.minY(), app.window().minY()) << "page " << page;
                        EXPECT_LE(end.minY(), app.window().center().y + 40) << "page " << page;
                        // The first pass moves on to the rights page; the second leaves it before
                        // the next language.
                        page == 0 ? app.text().pushCCPA() : GDPR::sharedInstance()->updateCCPA();
                    }
                });
            }
        }
    }
}

} // namespace
} // namespace tablebright::test
