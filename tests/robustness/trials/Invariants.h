// What must hold whatever the player has done. Each check fails the running test.
#pragma once

#include "harness/TestGame.h"

namespace tablebright::test {

/// The 52 cards form a legal position, which is the one that a restart would resume.
void expectSoundPosition();
/// Also lays out every text that is in view.
void expectFinitePicture(TestGame& game);
/// For a table that has been left alone for a while: every card lies in its place and can be seen.
void expectCardsAtRest(const GameEngine& table);
/// For a table that has been the only screen for a while: the last one has left nothing behind.
void expectNothingOverTheTable(TestGame& game);

} // namespace tablebright::test
