#include "deals/WinAbleGames.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "deals/FixedDeals.h"
#include "table/rules/Pile.h"

namespace tablebright {
namespace {

/// A stored turn out of range, or one the store could not read (which reads as 0), starts the round again.
int takeTurn() {
    const int stored = store().get(keys::winnableDealTurn);
    const int turn = stored >= 0 && stored < fixedDealCount ? stored : 0;
    store().set(keys::winnableDealTurn, (turn + 1) % fixedDealCount);
    return turn;
}

} // namespace

Deal WinAbleGames::getGame(bool firstGame) const {
    if (firstGame)
        return firstGameDeal();
    store().set(keys::SettingSuits, maxFreeCells);
    return dailyDeal(bridge().getDayOfYearForSelectedDate());
}

Deal WinAbleGames::getWinnableGame() const {
    store().set(keys::SettingSuits, maxFreeCells);
    return fixedDeal(takeTurn());
}

} // namespace tablebright
