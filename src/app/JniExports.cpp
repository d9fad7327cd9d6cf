// The functions that the activity calls, under the names that JNI looks for.
#include "app/Config.h"
#include "app/Natives.h"
#include "engine/jni/Jni.h"

using namespace tablebright;

extern "C" {

// The function name spells the package, class and method of the Java declaration, so renaming any
// of them there needs the same change here. extern "C" keeps the compiler from altering the name.
JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeResumeEngine(JNIEnv*, jclass) {
    natives::resumeEngine();
}

JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeOnStart(JNIEnv*, jclass) {
    natives::onStart();
}

JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeSetInterstitialLock(JNIEnv*, jclass) {
    natives::setInterstitialLock();
}

// The frame loop is resumed at once, but the bridge's follow-up waits for the next frame, so it is
// not done yet when the activity gets control back.
JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeAfterInterstitialClosed(JNIEnv*, jclass) {
    natives::afterInterstitialClosed();
}

JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeUpdateMenuRotation(JNIEnv*, jclass) {
    natives::updateMenuRotation();
}

// Returns before the popup is there. The request is only queued; it is dropped when there is no
// engine now, or no launched application when its turn comes.
JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeFirstStartPopup(JNIEnv*, jclass) {
    natives::firstStartPopup();
}

JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeFirstStartPopupWithTutorial(JNIEnv*, jclass) {
    natives::firstStartPopupWithTutorial();
}

JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeCalculateLocalNotifications(JNIEnv*, jclass) {
    natives::calculateLocalNotifications();
}

// Unlike the popup calls above, this reaches the menu screen directly on the calling thread.
JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeOpenCustomRating(JNIEnv*, jclass) {
    natives::openCustomRating();
}

JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativePushDialogButton(JNIEnv*, jclass, jint button,
                                                                                jint tag) {
    // The cast checks nothing: a number that DialogTag does not list stays as it is, and
    // pushAlertView() hands it to the menu screen like any tag it does not single out.
    natives::pushDialogButton(button, static_cast<DialogTag>(tag));
}

JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeSetEngineBGImage(JNIEnv* env, jclass,
                                                                                jstring path, jint rotation) {
    // The Java string is converted here, so that the code behind the natives functions deals in
    // std::string alone.
    natives::setEngineBGImage(engine::jni::toUtf8(*env, path), rotation);
}

JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeSetGCLogin(JNIEnv*, jclass,
                                                                          jboolean signedIn) {
    // A jboolean is an unsigned byte, and any value but zero becomes true.
    natives::setGCLogin(signedIn);
}

JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeSetUpdateAvailable(JNIEnv*, jclass,
                                                                                  jboolean available) {
    natives::setUpdateAvailable(available);
}

JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeHandleScreenCutouts(JNIEnv*, jclass,
                                                                                   jint /*ignored*/,
                                                                                   jint side) {
    // Only the side matters: the offset for the layout comes from a fixed table, not from the
    // first number.
    natives::handleScreenCutouts(side);
}

JNIEXPORT jint Java_at_qorv_Tablebright_SuperAppActivity_nativeGetOrientation(JNIEnv*, jclass) {
    // The answer is 0 both for a stored code of 0 and when there is no engine yet, so the activity
    // cannot tell these apart.
    return natives::getOrientation();
}

JNIEXPORT jboolean Java_at_qorv_Tablebright_SuperAppActivity_nativeGetSettingsSound(JNIEnv*, jclass) {
    // One answer for two options: true when the sounds, the music or both are switched on.
    return natives::getSettingsSound();
}

JNIEXPORT jboolean Java_at_qorv_Tablebright_SuperAppActivity_nativeGetSettingsPersonalized(JNIEnv*, jclass) {
    return natives::getSettingsPersonalized();
}

JNIEXPORT jboolean Java_at_qorv_Tablebright_SuperAppActivity_nativeGetSettingsFullscreen(JNIEnv*, jclass) {
    return natives::getSettingsFullscreen();
}

JNIEXPORT jboolean Java_at_qorv_Tablebright_SuperAppActivity_nativeGetPlayMenuOpen(JNIEnv*, jclass) {
    // Without a menu screen the answer is false, the same as for a closed menu.
    return natives::getPlayMenuOpen();
}

JNIEXPORT jboolean Java_at_qorv_Tablebright_SuperAppActivity_nativeGetIsIpad(JNIEnv*, jclass) {
    return natives::getIsIpad();
}

JNIEXPORT jboolean Java_at_qorv_Tablebright_SuperAppActivity_nativeGetBannerAllowed(JNIEnv*, jclass) {
    return natives::getBannerAllowed();
}

JNIEXPORT jfloat Java_at_qorv_Tablebright_SuperAppActivity_nativeGetEngineWindowWidth(JNIEnv*, jclass) {
    // The width is in points of the design resolution, not in screen pixels: a phone in portrait
    // gives 320, be it 720 or 1080 pixels wide.
    return natives::getEngineWindowWidth();
}

JNIEXPORT jfloat Java_at_qorv_Tablebright_SuperAppActivity_nativeGetEngineWindowHeight(JNIEnv*, jclass) {
    return natives::getEngineWindowHeight();
}

JNIEXPORT jfloat Java_at_qorv_Tablebright_SuperAppActivity_nativeGetEngineContentScale(JNIEnv*, jclass) {
    // This is the picture scale that fitView() sets, 2 in portrait and at most 2 in landscape. It
    // does not convert points to screen pixels: 1080 pixels over 320 points would be 3.375.
    return natives::getEngineContentScale();
}

// The activity may call these, but the library has no pause popup, house ads, ad timer or remote settings.

JNIEXPORT jboolean Java_at_qorv_Tablebright_SuperAppActivity_nativeGetIsPausePopupOpen(JNIEnv*, jclass) {
    return JNI_FALSE;
}

// The empty bodies have to stay, because Java throws an UnsatisfiedLinkError when a native method
// is called that has no implementation.
JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeClosePausePopup(JNIEnv*, jclass) {}
JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeShowMRECHouseAds(JNIEnv*, jclass) {}
JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeHideMRECHouseAds(JNIEnv*, jclass) {}
JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeResetAdTimer(JNIEnv*, jclass) {}
JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeStartAdTimer(JNIEnv*, jclass) {}
JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeApplyRemoteConfig(JNIEnv*, jclass) {}
JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeSkipLoading(JNIEnv*, jclass) {}
JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeSetDeviceAttributes(JNIEnv*, jclass) {}
JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeEndEngine(JNIEnv*, jclass) {}
// Neither value is read, but both parameters keep the signature equal to the Java declaration.
JNIEXPORT void Java_at_qorv_Tablebright_SuperAppActivity_nativeSendDensityToEngine(JNIEnv*, jclass, jboolean,
                                                                                   jfloat) {}

// The configuration, for an activity that has no build files of its own.

JNIEXPORT jstring Java_at_qorv_Tablebright_BuildConfig_packageId(JNIEnv* env, jclass, jint edition) {
    // The number comes from Java, so its range is checked before the cast. It follows the order of
    // the enum, with 0 for Klondike and 3 for FreeCell; -1 gives an empty string and never reaches
    // config::of(). std::ssize is signed, which keeps the comparison with a jint free of unsigned
    // conversion.
    const bool known = edition >= 0 && edition < std::ssize(config::editions);
    return engine::jni::toJava(*env, known ? config::of(static_cast<Edition>(edition)).packageId : "");
}

JNIEXPORT jstring Java_at_qorv_Tablebright_BuildConfig_versionName(JNIEnv* env, jclass) {
    return engine::jni::toJava(*env, config::versionName);
}

JNIEXPORT jstring Java_at_qorv_Tablebright_BuildConfig_socialMediaPage(JNIEnv* env, jclass) {
    return engine::jni::toJava(*env, config::socialMediaPage);
}

} // extern "C"
