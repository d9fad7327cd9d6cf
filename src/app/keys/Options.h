// What the player can choose in the settings and the style picker.
#pragma once

#include "engine/storage/Key.h"

namespace tablebright::keys {

// Sound.
inline constexpr engine::Key<bool> SettingSound{"SettingSound"};
inline constexpr engine::Key<bool> SettingSoundMiddle{
    "SettingSoundMiddle"}; ///< effects without button clicks
inline constexpr engine::Key<bool> SettingMusik{"SettingMusik"};
inline constexpr engine::Key<int> backgroundMusicActive{"backgroundMusicActive"}; ///< the music's sound id

// The game variant.
inline constexpr engine::Key<int> GameMode{"GameMode"};          ///< 1, or 2 for the easy variant
inline constexpr engine::Key<bool> isSpiderette{"isSpiderette"}; ///< GameMode is 2
inline constexpr engine::Key<int> SettingSuits{"SettingSuits"};  ///< free cells: 1, 2 or 4
inline constexpr engine::Key<int> oldSettingSuits{"oldSettingSuits"};
inline constexpr engine::Key<bool> SettingHearts{"SettingHearts"};
inline constexpr engine::Key<bool> SettingGesamtVegas{"SettingGesamtVegas"};
inline constexpr engine::Key<bool> SettingDarkenRow{"SettingDarkenRow"};

// Play.
inline constexpr engine::Key<bool> SettingLeft{"SettingLeft"};
inline constexpr engine::Key<bool> SettingShowMoves{"SettingShowMoves"};
inline constexpr engine::Key<bool> SettingAutoHint{"SettingAutoHint"};
inline constexpr engine::Key<bool> SettingExpandetHint{"SettingExpandetHint"};
inline constexpr engine::Key<bool> SettingTapToMove{"SettingTapToMove"};
inline constexpr engine::Key<bool> SettingQuickUndo{"SettingQuickUndo"};
inline constexpr engine::Key<bool> SettingAutoComplete{"SettingAutoComplete"};
inline constexpr engine::Key<bool> SettingAutoCompletePopup{"SettingAutoCompletePopup"};

// Looks.
inline constexpr engine::Key<bool> SettingBar{"SettingBar"}; ///< the status bar is shown
inline constexpr engine::Key<int> SettingOrientation{"SettingOrientation"};
inline constexpr engine::Key<bool> SettingPointsEnabled{
    "SettingPointsEnabled"}; ///< time, points and moves shown
inline constexpr engine::Key<bool> SettingPointsRealEnabled{"SettingPointsRealEnabled"};
inline constexpr engine::Key<bool> SettingParallax{"SettingParallax"};
inline constexpr engine::Key<bool> SettingAnimation{"SettingAnimation"}; ///< dragged cards swing
inline constexpr engine::Key<bool> SettingNoWonAnimation{"SettingNoWonAnimation"};
inline constexpr engine::Key<int> SettingAblage{"SettingAblage"}; ///< 0 normal, 1 dark, 2 invisible
inline constexpr engine::Key<int> SettingCardBack{"SettingCardBack"};
inline constexpr engine::Key<int> SettingCardFace{"SettingCardFace"};
inline constexpr engine::Key<int> SettingBackground{"SettingBackground"}; ///< 1..27, or 100 for the photo

// The player's own photo.
inline constexpr engine::Key<bool> AndroidCustomImage{"AndroidCustomImage"}; ///< a photo is stored
inline constexpr engine::Key<std::string> customImagePath{"customImagePath"};
inline constexpr engine::Key<int> customImageRotation{
    "customImageRotation"}; ///< 1: 180, 2: 270, 3: 90 degrees
inline constexpr engine::Key<int> costumBGupdated{"costumBGupdated"};

// Reminders.
inline constexpr engine::Key<bool> SettingLocalNoti{"SettingLocalNoti"};
inline constexpr engine::Key<bool> SettingEventNoti{"SettingEventNoti"};
inline constexpr engine::Key<bool> SettingEventPopup{"SettingEventPopup"};
inline constexpr engine::Key<bool> dailyReminderEnabled{"dailyReminderEnabled"};
inline constexpr engine::Key<bool> askForLocalNotification{"askForLocalNotification"};
inline constexpr engine::Key<bool> RemoteThirdFixedNotiTime{"RemoteThirdFixedNotiTime"};

// The options as they stood when the settings opened.
inline constexpr engine::Key<int> SettingSuitsTemp{"SettingSuitsTemp"};
inline constexpr engine::Key<bool> isSpideretteTemp{"isSpideretteTemp"};
inline constexpr engine::Key<bool> SettingDarkenRowTemp{"SettingDarkenRowTemp"};
inline constexpr engine::Key<bool> SettingLeftTemp{"SettingLeftTemp"};
inline constexpr engine::Key<bool> startAnewGameAfterSetting{"startAnewGameAfterSetting"};

// The player's own choices while a challenge forces others.
inline constexpr engine::Key<bool> SettingDarkenRowChallengeTemp{"SettingDarkenRowChallengeTemp"};
inline constexpr engine::Key<bool> SettingGesamtVegasChallengeTemp{"SettingGesamtVegasChallengeTemp"};

} // namespace tablebright::keys
