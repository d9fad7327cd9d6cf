// The frame that the calendar and the events screen have in common.
#pragma once

#include "ui/ShadowLabel.h"

namespace tablebright {

/// Layout numbers on these pages are offsets from the middle of the parent.
inline Vec2 offCenter(const Node& parent, float x, float y) {
    return parent.center() + Vec2{x, y};
}

/// An unseen root with a veil over the game, a header, and a panel with the Play and Close buttons and a
/// reminder toggle. A page puts its own content between the header and the panel.
class ChallengePage : public Sprite {
public:
    /// The content is drawn this much larger than the frame around it.
    static constexpr float contentZoom = 1 / 0.923f;

    struct Buttons {
        MenuItem::Callback veil;
        MenuItem::Callback play;
        MenuItem::Callback close;
    };

    struct Reminder {
        Key<bool> setting;
        std::string_view captionKey;
        float captionX = 0;
        Size captionBox{};
    };

    /// Lays the page out for the screen as it is held now.
    void place();
    /// Makes the toggle show its stored setting.
    void showReminder();

protected:
    ChallengePage(const Buttons& buttons, const Reminder& reminder);

    /// On a phone in landscape the content stands beside the panel, and a long phone lifts both.
    struct Arrangement {
        bool sideBySide = false;
        float lift = 0;
    };

    static Arrangement arrangement();
    virtual void placeContent(Arrangement arrangement) = 0;

    Sprite& header_;
    Sprite& panel_;
    ui::ShadowLabel& playLabel_;
    MenuItem& closeItem_;
    Label& reminderLabel_;

private:
    void toggleReminder();

    Key<bool> reminderSetting_;
    MenuItem& reminderItem_;
};

} // namespace tablebright
