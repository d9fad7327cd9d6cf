// The edition, consent, ads and the services behind the activity.
#pragma once

#include "engine/storage/Key.h"

namespace tablebright::keys {

// The edition and its addresses.
inline constexpr engine::Key<std::string> BundleIDSolitaire{"BundleIDSolitaire"}; ///< see storedEdition()
inline constexpr engine::Key<std::string> Link{"Link"};                           ///< the store page
inline constexpr engine::Key<std::string> LinkVellamor{"LinkVellamor"}; ///< the page that share texts name
inline constexpr engine::Key<bool> LeftLanguage{"LeftLanguage"};        ///< a right-to-left language

// Consent.
inline constexpr engine::Key<bool> SettingGDPR{"SettingGDPR"};           ///< the consent page was accepted
inline constexpr engine::Key<bool> SettingGDPROptIn{"SettingGDPROptIn"}; ///< personalised ads are allowed
inline constexpr engine::Key<bool> showATTnextStart{"showATTnextStart"};
inline constexpr engine::Key<bool> askForAAT{"askForAAT"};
inline constexpr engine::Key<int> GDPRSceneATTpopup{"GDPRSceneATTpopup"};
inline constexpr engine::Key<int> GDPRSceneATTpopupShowed{"GDPRSceneATTpopupShowed"};
inline constexpr engine::Key<int> playedGamesShowedATT{"playedGamesShowedATT"};

// Ads and promotion.
inline constexpr engine::Key<std::string> BannerEnabled{"BannerEnabled"}; ///< "TRUE" or "FALSE"
inline constexpr engine::Key<std::string> interNowAvailable{"interNowAvailable"};
inline constexpr engine::Key<bool> doNotShowAdsForceTouch{"doNotShowAdsForceTouch"};
inline constexpr engine::Key<bool> InterIsOpen{"InterIsOpen"};
inline constexpr engine::Key<bool> closeInterstitial{"closeInterstitial"};
inline constexpr engine::Key<bool> adsForWexmoor{"adsForWexmoor"};
inline constexpr engine::Key<bool> onlyOneTimeRate{"onlyOneTimeRate"};

// The game service.
inline constexpr engine::Key<bool> GCLogin{"GCLogin"}; ///< signed in
inline constexpr engine::Key<bool> GCLoginShowLeaderboard{"GCLoginShowLeaderboard"};

// Test cohorts.
inline constexpr engine::Key<int> cohortGroupATT{"cohortGroupATT"};
inline constexpr engine::Key<int> cohortGroupWinning{"cohortGroupWinning"};
inline constexpr engine::Key<std::string> NewABTest_Winnable{"NewABTest_Winnable"};
inline constexpr engine::Key<std::string> NewABTest_A{"NewABTest_A"};
inline constexpr engine::Key<std::string> Winnable_Enabled{"Winnable_Enabled"};

// Resources that other platforms download on demand.
inline constexpr engine::Key<std::string> BackgroundsOnDemandState{"BackgroundsOnDemandState"};
inline constexpr engine::Key<std::string> CardFrontsOnDemandState{"CardFrontsOnDemandState"};
inline constexpr engine::Key<std::string> MusicOnDemandState{"MusicOnDemandState"};

} // namespace tablebright::keys
