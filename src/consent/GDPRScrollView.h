// The scrolling text of the consent popup: the consent page and the page on California's privacy rights.
#pragma once

#include "ui/ScrollList.h"

namespace tablebright {

class ConsentText;

/// Once the popup has hidden it, it still hears touches and turns swipes into the introduction's page
/// changes.
class GDPRScrollView : public ui::ScrollList, public LiveInstance<GDPRScrollView> {
public:
    GDPRScrollView();
    static std::unique_ptr<GDPRScrollView> createScene();

    /// Builds both pages.
    void openStatistik();
    void pushPrivacy();
    void pushTerms();
    /// Turns to the top of the other page.
    void pushCCPA();
    /// The page is laid out in the popup's frame, which does the turning.
    void updateRotation() {}

    void touchEnded(const Touch& touch) override;

private:
    void addCards();
    void buildConsentPage();
    void buildRightsPage();
    void showPage();

    float frameWidth_;
    Ref<ConsentText> consentPage_;
    Ref<ConsentText> rightsPage_;
    /// The one paragraph that the scroll range does not count.
    float greetingHeight_ = 0;
    bool rightsPageShown_ = false;
};

} // namespace tablebright
