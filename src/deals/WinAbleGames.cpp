#include "deals/WinAbleGames.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "deals/FixedDeals.h"
#include "table/rules/Pile.h"

namespace tablebright {

Deal WinAbleGames::getGame(bool firstGame) const {
    if (firstGame)
        return firstGameDeal();
    store().set(keys::SettingSuits, maxFreeCells);
    return dailyDeal(bridge().getDayOfYearForSelectedDate());
}

} // namespace tablebright
