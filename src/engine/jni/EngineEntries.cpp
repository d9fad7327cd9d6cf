// The library's load hook, and the natives of the Java class at.qorv.engine.Engine.
#include "engine/audio/AudioPlayer.h"
#include "engine/jni/Jni.h"
#include "engine/jni/JniObject.h"
#include "engine/jni/StartEntry.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/storage/Localization.h"

#include <array>
#include <exception>

namespace engine::jni {
namespace {

// Hands the run loop's callbacks to the Java object that the static method `instance` answers. The
// constructor connects at once; if that fails, each later call simply goes unanswered.
class JavaHost : public Host {
public:
    explicit JavaHost(JavaVM& vm) : engine_(vm, "at/qorv/engine/Engine", "instance") { engine_.connect(); }

    // The fallback is true, so a missing object, a missing method or a Java exception keeps the
    // loop going. Only an answer of false closes the window.
    bool beforeFrame() override { return engine_.ask(Method<bool()>{"beforeFrame"}, true); }
    void onStart() override { engine_.call(Method<void()>{"onStart"}); }
    void onStop() override { engine_.call(Method<void()>{"onStop"}); }

private:
    JniObject engine_;
};

/// Set while the run loop runs.
DesktopDevice* openDevice = nullptr;

// `Boolean.getBoolean` reads a system property and is true only when its text is "true" in any
// case, so an unset property means quiet.
bool isVerbose(JNIEnv& env) {
    const LocalFrame frame(env);
    jclass boolean = env.FindClass("java/lang/Boolean");
    jmethodID readProperty = env.GetStaticMethodID(boolean, "getBoolean", "(Ljava/lang/String;)Z");
    const bool verbose = env.CallStaticBooleanMethod(boolean, readProperty, toJava(env, "engine.verbose"));
    // The exception is cleared before the flag is looked at, because a pending one would spoil the
    // JNI calls that follow during loading.
    return !clearException(env) && verbose;
}

// Copies the Java object's fields into plain C++ values, so nothing refers to Java once the frame
// ends. Fields are found by name and JNI type; renaming or retyping one in Java needs the same
// change here.
DesktopSetup readSetup(JNIEnv& env, jobject setup, jstring sdkVersion) {
    const LocalFrame frame(env);
    jclass type = env.GetObjectClass(setup);
    const auto field = [&](const char* name, const char* kind) { return env.GetFieldID(type, name, kind); };
    const auto number = [&](const char* name) { return env.GetIntField(setup, field(name, "I")); };
    const auto text = [&](const char* name) {
        // A null text field arrives as an empty string, through `toUtf8`.
        return toUtf8(env,
                      static_cast<jstring>(env.GetObjectField(setup, field(name, descriptor<std::string>))));
    };
    const Device device{.screenPixels = {number("screenWidth"), number("screenHeight")},
                        .dpi = env.GetFloatField(setup, field("dpi", "F")),
                        .languageCode = text("language"),
                        .sdkVersion = toUtf8(env, sdkVersion)};
    return {.title = text("title"),
            .icon = text("icon"),
            .exactWindowSize = env.GetBooleanField(setup, field("exactWindowSize", "Z")) != JNI_FALSE,
            .engine = {.device = device,
                       .resourceRoot = text("resourceRoot"),
                       .dataDirectory = text("dataDirectory")}};
}

jint run(JNIEnv& env, DesktopSetup setup) {
    JavaVM* vm = nullptr;
    env.GetJavaVM(&vm);
    // Declared before the device, which keeps a reference to it and so has to be destroyed first.
    JavaHost host(*vm);
    // Has to read the title before `setup` is moved into the device below.
    Window::setProgramName(setup.title);
    jint exitCode = 0;
    // A C++ exception must not travel through Java's frames, so a failure to open or run is logged
    // and becomes exit code 1.
    try {
        DesktopDevice device(std::move(setup), host);
        // Set only once construction has succeeded; until then the natives below find null and do
        // nothing or answer a default.
        openDevice = &device;
        device.run();
    } catch (const std::exception& failure) {
        logWarning(failure.what());
        exitCode = 1;
    }
    openDevice = nullptr;
    return exitCode;
}

} // namespace
} // namespace engine::jni

using namespace engine;

extern "C" {

// The log level is set before the game's entry runs, so that it already holds for whatever the
// game does there. The version returned is the one `currentEnv` asks for.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    setVerboseLog(jni::isVerbose(*jni::currentEnv(*vm)));
    jni::startEntry(*vm);
    return JNI_VERSION_1_6;
}

JNIEXPORT jint Java_at_qorv_engine_Engine_nativeRun(JNIEnv* env, jclass, jobject setup, jstring sdkVersion) {
    return jni::run(*env, jni::readSetup(*env, setup, sdkVersion));
}

JNIEXPORT jintArray Java_at_qorv_engine_Engine_nativeWindowBounds(JNIEnv* env, jclass) {
    // Without an open device the values are those of a default `Rect`. Java receives them in the
    // order x, y, width, height.
    const auto [corner, size] = jni::openDevice ? jni::openDevice->window().bounds() : Rect{};
    const std::array values{static_cast<jint>(corner.x), static_cast<jint>(corner.y),
                            static_cast<jint>(size.width), static_cast<jint>(size.height)};
    // On failure this is null with an OutOfMemoryError pending, which Java throws as soon as the
    // native returns.
    jintArray bounds = env->NewIntArray(values.size());
    if (bounds)
        env->SetIntArrayRegion(bounds, 0, values.size(), values.data());
    return bounds;
}

// A call without an open device is dropped, not remembered for the next one.
JNIEXPORT void Java_at_qorv_engine_Engine_setInputBlocked(JNIEnv*, jclass, jboolean blocked) {
    if (jni::openDevice)
        jni::openDevice->window().setInputEnabled(!blocked);
}

// Only stores a wish, which the device compares with its present state before the next frame.
JNIEXPORT void Java_at_qorv_engine_Engine_setFullScreen(JNIEnv*, jclass, jboolean on) {
    if (jni::openDevice)
        jni::openDevice->setFullScreen(on != JNI_FALSE);
}

JNIEXPORT void Java_at_qorv_engine_Engine_setVolumeFactor(JNIEnv*, jclass, jfloat factor) {
    if (Engine::current())
        audio().setVolumeFactor(factor);
}

// Before there is an engine the key itself comes back, so Java still has something to show. A null
// key counts as an empty one.
JNIEXPORT jstring Java_at_qorv_engine_Engine_text(JNIEnv* env, jclass, jstring key) {
    const std::string name = jni::toUtf8(*env, key);
    return jni::toJava(*env, Engine::current() ? localized(name) : name);
}

} // extern "C"
