// The game in progress.
#pragma once

#include "engine/storage/Key.h"

namespace tablebright::keys {

// The table.
inline constexpr engine::Key<engine::Bytes> KartenArray{"KartenArray"};  ///< the saved game with its history
inline constexpr engine::Key<int> UndoCounter{"UndoCounter"};            ///< index of the current snapshot
inline constexpr engine::Key<std::string> dealOrder{"dealOrder"};        ///< the deal, kept for a replay
inline constexpr engine::Key<bool> wonGameCounted{"wonGameCounted"};     ///< its win is counted already
inline constexpr engine::Key<bool> solutionShown{"solutionShown"};       ///< its solution was asked for
inline constexpr engine::Key<bool> solutionNotFound{"solutionNotFound"}; ///< and no line was found
inline constexpr engine::Key<int> TmpSettingSuits{"TmpSettingSuits"};
inline constexpr engine::Key<int> TmpGameMode{"TmpGameMode"};
inline constexpr engine::Key<bool> TmpSettingLeft{"TmpSettingLeft"};
inline constexpr engine::Key<bool> LastGameMode{"LastGameMode"};
inline constexpr engine::Key<bool> FirstHint{"FirstHint"};
inline constexpr engine::Key<bool> gameFinished{"gameFinished"};
inline constexpr engine::Key<bool> WinableGameActive{"WinableGameActive"};
inline constexpr engine::Key<int> winnableDealTurn{"winnableDealTurn"}; ///< `fixedDeal` of the next one

// The screen around it.
inline constexpr engine::Key<int> lastTime{"lastTime"};
inline constexpr engine::Key<int> lastMoves{"lastMoves"};
inline constexpr engine::Key<int> lastPoints{"lastPoints"};
inline constexpr engine::Key<bool> lockButtonVar{"lockButtonVar"}; ///< the bottom bar is locked open
inline constexpr engine::Key<bool> wasDailyChallengeActive{"wasDailyChallengeActive"};
inline constexpr engine::Key<bool> wasAVegasGame{"wasAVegasGame"};
inline constexpr engine::Key<bool> wasEventGameActive{"wasEventGameActive"};
inline constexpr engine::Key<bool> CloseFactsEnabled{"CloseFactsEnabled"};
inline constexpr engine::Key<int> lastAnimation{"lastAnimation"};

// Vegas scoring.
inline constexpr engine::Key<bool> startedWithGesamtVegas{"startedWithGesamtVegas"};
inline constexpr engine::Key<bool> resetVegas{"resetVegas"};
inline constexpr engine::Key<int> gesamtVegas{"gesamtVegas"};

// Written for older versions of the app; nothing reads them.
inline constexpr engine::Key<int> VegasCounter{"VegasCounter"};
inline constexpr engine::Key<int> HintColumn{"HintColumn"};
inline constexpr engine::Key<int> undoState{"undoState"};
inline constexpr engine::Key<int> lastUndoState{"lastUndoState"};
inline constexpr engine::Key<bool> finishLoadingRotation{"finishLoadingRotation"};

} // namespace tablebright::keys
