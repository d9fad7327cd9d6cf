// The events screen's page, which shows either the event or the hall of fame. Taps go to its owner.
#pragma once

#include "challenges/ChallengePage.h"
#include "challenges/events/EventStatus.h"

namespace tablebright {

class Events;

class EventPage : public ChallengePage {
public:
    EventPage(Events& owner, const EventStatus& event);

    bool hallShown() const { return medalWall_ != nullptr; }
    void showHall();
    void showEvent();
    void showCountdown(std::string_view text) { countdownLabel_.setText(text); }

private:
    void showEventSubject();
    /// `subject` ends the text keys of the title and the description.
    void showSubject(std::string_view subject, std::string_view playCaptionKey);
    Vec2 uprightBoardSpot() const;
    void placeContent(Arrangement arrangement) override;
    void placeMasks(bool sideBySide);

    EventStatus event_;
    ui::ShadowLabel& titleLabel_;
    ui::ShadowLabel& countdownLabel_;
    Label& descriptionLabel_;
    MenuItem& hallItem_;
    Sprite& hallItemIcon_;
    Sprite& postcard_;
    /// They cover the medals that scroll off the board.
    ColorLayer& hallMaskUpper_;
    ColorLayer& hallMaskLower_;
    Ref<Sprite> medalWall_;
};

} // namespace tablebright
