// The scrolling list of options. This class is its front door: each section builds its rows and answers
// their taps in a file of its own under `settings/sections/`.
#pragma once

#include "app/DialogTag.h"
#include "app/Edition.h"
#include "settings/SettingsLayout.h"
#include "ui/ScrollList.h"

namespace tablebright {

class SectionBuilder;
class StylePreviews;

/// A handler stores the new value, tells the table and the game scene, and has the rows show what is stored.
class SettingsScrollView : public ui::ScrollList, public LiveInstance<SettingsScrollView> {
public:
    SettingsScrollView();
    static std::unique_ptr<SettingsScrollView> createScene() {
        return std::make_unique<SettingsScrollView>();
    }

    // The list (SettingsScrollView.cpp)

    /// Measures the screen anew and goes back to the first row.
    void reCalculateAllVars();
    /// Brings every row and preview up to the stored values.
    void updateLabels();
    void updateRotation();
    void setvisibileChildren(bool visible);
    void pushAlertView(int button, DialogTag tag);
    /// A tap beside the panel closes the overlay.
    void touchEnded(const Touch& touch) override;

    // Statistics, game service and sound effects (TopSection.cpp)

    void pushStatistik();
    void pushGameCenter();
    void pushGameCenter_Ach();
    /// Steps the effects from on to reduced to off.
    void pushSound();

    // What the next deal will be (GameModeSection.cpp)

    void pushGameModeOne();
    void pushGameModeTwo();
    void pushcardsOne() { chooseCount(1); }
    void pushcardsTwo() { chooseCount(2); }
    void pushcardsFour() { chooseCount(4); }
    void pushHearts();
    void pushVegas();
    void pushGesamtVegas();
    void pushReset();

    // How the table looks (GraphicsSection.cpp)

    void pushBackground();
    void pushCardBack();
    void pushCardFace();
    void pushBar();
    void pushPoints();
    void pushScoreTime();
    void pushLefti();
    void pushParallax();
    void pushAnimation();
    /// The button's tag is the look of the empty places.
    void pushAblage(const Node& button);

    // How the game behaves (GeneralSection.cpp)

    void pushMusic();
    void pushAutoComplete();
    void pushAutoHint();
    void pushTapToMove();
    void pushLocalNotification();
    void pushexpandetButton();
    void pushedarkenRowButton();
    void pusheShowMoves();
    void pushWonAniDisable();
    void pushQuickUndo();
    void pushAutoPopup();

    // Seasonal events (EventsSection.cpp)

    void pushEventA();
    void pushEventB();
    void pushHallOfFame();

    // The ways out of the options (InfoSection.cpp)

    void pushRateIt();
    void pushPrivacy();
    void pushGDPR();
    void pushGDPRDisableCallBack();
    void pushTutorial();
    void pushSupport();
    void pushShare();
    void pushMoreGames();

    // The credits, which lie beside the rows (AboutPage.cpp)

    void pushAbout();
    void pushBack();

protected:
    void update() override;

private:
    friend class SectionBuilder;

    // Each builder takes the y at which its section starts and answers where the next one does.
    float createGames(float top);
    float createGameMode(float top);
    float createGrafik(float top);
    float createGeneral(float top);
    float createEvent(float top);
    /// Answers the last line of the list.
    const Label& createInfo(float top);

    void addVegasRows(SectionBuilder& section);
    void showVegasTotal();
    void resetVegasTotal();
    void chooseVariant(int gameMode);
    void chooseCount(int count);
    /// Takes the touch mode now and once more when the slide ends, then calls `ended`.
    void slideSideways(float direction, TouchMode touchMode, std::function<void()> ended);
    void enablePreviewButtons(bool enabled);

    /// Clicks, flips the option and answers its new value.
    bool flip(Key<bool> option);
    void showStoredValues();
    ui::ScrollRange scrollRange() const;
    ui::ScrollBarTrack scrollBarTrack() const;

    const Edition edition_;
    SettingsLayout layout_;
    /// One for each row that shows a stored value.
    std::vector<std::function<void()>> refreshers_;
    Ref<StylePreviews> previews_;
    std::vector<Ref<MenuItem>> previewButtons_;
    Ref<Label> vegasTotal_;
    Ref<Node> aboutPage_;
    const Label* lastLine_ = nullptr;
    bool variantTapped_ = false;
};

} // namespace tablebright
