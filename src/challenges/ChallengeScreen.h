// How the calendar and the events screen come over the game scene and give it back.
#pragma once

#include "ui/Engine.h"

namespace tablebright {

class ChallengePage;

/// Lives as long as the game scene, and is open while it has a page.
class ChallengeScreen : public Layer {
public:
    bool isOpen() const { return page_ != nullptr; }
    void updateRotation();

protected:
    /// Takes the place of the page that is open, if any.
    void showPage(std::unique_ptr<ChallengePage> page);
    void dropPage();
    /// Back to the table.
    void close();
    /// Closes the screen and deals the game whose kind has been stored.
    void startGame();

private:
    void leave(bool forNewGame);

    Ref<ChallengePage> page_;
};

} // namespace tablebright
