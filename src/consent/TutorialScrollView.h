// The scrolling column of the rules page: a title, a picture of the table, and headlines with their texts.
#pragma once

#include "consent/TutorialScript.h"
#include "ui/ScrollList.h"

namespace tablebright {

class TutorialScrollView : public ui::ScrollList, public LiveInstance<TutorialScrollView> {
public:
    TutorialScrollView();
    static std::unique_ptr<TutorialScrollView> createScene();

    /// Sizes the texts, stacks everything from the top down and sets how far the page scrolls.
    void calculatePositionNew();
    /// A turn of the device replaces the whole page.
    void updateRotation() {}

private:
    struct Section {
        const TutorialSection& script;
        Label& headline;
        /// Two labels for a text that is split.
        std::vector<Label*> texts{};
    };

    bool landscape() const { return contentSize().isLandscape(); }
    float margin() const;
    Label& addHeadline(std::string_view text);
    void addSection(const TutorialSection& script);
    Sprite& addPicture(std::string_view name, float portrait, float landscape, float longLandscape);
    void addPictureCaptions();
    void sizeLabel(Label& label, float phoneSize, float tabletSize) const;
    /// Answers the lower edge of the section's text.
    float placeSection(const Section& section, float top) const;
    void placeHelpPictures();
    /// How far the page scrolls, going by its labels and a fixed allowance for pictures and gaps.
    float estimatedLength() const;

    std::optional<Edition> edition_;
    Label& title_;
    Sprite& picture_;
    std::vector<Section> sections_;
    Ref<Sprite> firstHelp_;
    Ref<Sprite> secondHelp_;
};

} // namespace tablebright
