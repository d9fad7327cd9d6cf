// The popup of the first start: it asks for consent, then introduces the game on two pages.
#pragma once

#include "ui/ShadowLabel.h"

namespace tablebright {

class GDPRScrollView;
class IntroPages;

/// Modal: only its main button leads on, and the back key does not reach it.
class GDPR : public Layer, public LiveInstance<GDPR> {
public:
    GDPR();
    static std::unique_ptr<GDPR> createScene();

    void openGDPR();
    /// The main button. It accepts while a text page shows, and closes the popup after that.
    void pushCloseGDPR();
    /// The text has turned to the privacy-rights page, or the player asks to go back from there.
    void updateCCPA();
    /// Both are ignored until the player has accepted.
    void pushNextTut();
    void pushPrevTut();
    void updateRotation();

private:
    void addButtons();
    void addTextPage();
    void placeButtons();
    void setConsentPageShown(bool shown);
    void accept();
    void showIntroduction();
    void close();

    Sprite& backdrop_;
    /// Never seen; it carries everything but the backdrop.
    Sprite& frame_;
    Ref<ui::ShadowLabel> headline_;
    Ref<Label> hint_;
    Ref<MenuItem> mainButton_;
    Ref<ui::ShadowLabel> mainCaption_;
    Ref<MenuItem> closeButton_;
    Ref<GDPRScrollView> textPage_;
    Ref<IntroPages> introduction_;
    bool consentPageShown_ = true;
};

} // namespace tablebright
