// One-shot markers: empty until their step has run, any text afterwards.
#pragma once

#include "engine/storage/Key.h"

namespace tablebright::keys {

// The registry's blocks.
inline constexpr engine::Key<std::string> eventUpdateNEW{"eventUpdateNEW"};
// The text in braces is the name the value is stored under. If it changes, existing installs read
// the marker as empty and the step counts as not yet run; the C++ name can change without that
// effect.
inline constexpr engine::Key<std::string> attPopupUpdateTwo{"attPopupUpdateTwo"};
// Under the plain test for empty, "test_2" counts as done like any other text.
inline constexpr engine::Key<std::string> attPopupUpdate{"attPopupUpdate"}; ///< "test_2" on older installs
// These four have separate names in the store, so setting one leaves the other three empty.
inline constexpr engine::Key<std::string> RetentionUpdate2021{"RetentionUpdate2021"};
inline constexpr engine::Key<std::string> RetentionUpdate2021_2{"RetentionUpdate2021_2"};
inline constexpr engine::Key<std::string> RetentionUpdate2021_3{"RetentionUpdate2021_3"};
inline constexpr engine::Key<std::string> RetentionUpdate2021_4{"RetentionUpdate2021_4"};
// Code that has to recognise a fresh install must read this before anything writes it.
inline constexpr engine::Key<std::string> Version1{"Version1"}; ///< empty only on a fresh install
inline constexpr engine::Key<std::string> Version2{"Version2"};
inline constexpr engine::Key<std::string> Version2a{"Version2a"};
inline constexpr engine::Key<std::string> Version3{"Version3"};
inline constexpr engine::Key<std::string> Version4{"Version4"};
// Stored apart from Version4; one can be set while the other is still empty.
inline constexpr engine::Key<std::string> Version4Challenge{"Version4Challenge"};
inline constexpr engine::Key<std::string> Version6{"Version6"};
inline constexpr engine::Key<std::string> Version7{"Version7"};
inline constexpr engine::Key<std::string> dailyReminderEnabledUpdate{"dailyReminderEnabledUpdate"};
inline constexpr engine::Key<std::string> cohortGroupWin{"cohortGroupWin"};
inline constexpr engine::Key<std::string> engineV4Update{"engineV4Update"};
// Stays empty as far as the library is concerned, so a test for empty keeps succeeding unless
// something else sets it.
inline constexpr engine::Key<std::string> ResetGame{"ResetGame"}; ///< never written by the library

// Written for older versions of the app; nothing reads them.
inline constexpr engine::Key<std::string> iPadNewKartenanpassung{"iPadNewKartenanpassung"};
inline constexpr engine::Key<std::string> iphoneXNewKartenanpassung{"iphoneXNewKartenanpassung"};
inline constexpr engine::Key<std::string> androidKartenDesign{"androidKartenDesign"};
inline constexpr engine::Key<std::string> androidKartenDesignPad{"androidKartenDesignPad"};

// Things that happen once in the life of an install.
inline constexpr engine::Key<std::string> FirstGameCheck{"FirstGameCheck"};
inline constexpr engine::Key<std::string> FirstAnimationCheck{"FirstAnimationCheck"};
inline constexpr engine::Key<std::string> erstesSpiel{"erstesSpiel"};
inline constexpr engine::Key<std::string> firstAd{"firstAd"};
inline constexpr engine::Key<std::string> firstDailyQuick{"firstDailyQuick"};
// Set to "TRUE" by calculateLocalNotifications on the first visit that is long enough and has
// reminders switched on. Until then each plan is made as a first schedule.
inline constexpr engine::Key<std::string> firstTimeNoti{"firstTimeNoti"};
inline constexpr engine::Key<std::string> RotationNotification{"RotationNotification"};
inline constexpr engine::Key<std::string> smallArrayUpdate2{"smallArrayUpdate2"};
// From here on the markers are bool: false takes the place of the empty text and true that of any
// text, so a test with empty() does not apply to them.
inline constexpr engine::Key<bool> tutorialShowed{"tutorialShowed"};
inline constexpr engine::Key<bool> stylePopupOpened{"stylePopupOpened"};
inline constexpr engine::Key<bool> hasScrolled{"hasScrolled"};

} // namespace tablebright::keys
