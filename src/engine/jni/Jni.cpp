/*
 * Converts text between Java and UTF-8 and keeps local references and exceptions from piling up in
 * native code. Both conversions go through a byte array and Java's "UTF-8" charset, each inside a
 * local frame of its own.
 */
#include "engine/jni/Jni.h"

namespace engine::jni {
namespace {

constexpr jint localReferences = 32;

} // namespace

JNIEnv* currentEnv(JavaVM& vm) {
    void* env = nullptr;
    return vm.GetEnv(&env, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

LocalFrame::LocalFrame(JNIEnv& env) : env_(env), pushed_(env.PushLocalFrame(localReferences) == JNI_OK) {
    // A failed push leaves an OutOfMemoryError pending. This also clears an exception from before
    // the frame, so callers must check for theirs first.
    clearException(env);
}

LocalFrame::~LocalFrame() {
    // Popping without a successful push would release the caller's frame instead.
    if (pushed_) {
        env_.PopLocalFrame(nullptr);
    }
}

bool clearException(JNIEnv& env) {
    const bool pending = env.ExceptionCheck();
    env.ExceptionClear();
    return pending;
}

jstring toJava(JNIEnv& env, std::string_view text) {
    if (env.PushLocalFrame(localReferences) != JNI_OK) {
        return nullptr;
    }
    jobject result = nullptr;
    const auto length = static_cast<jsize>(text.size());
    if (jbyteArray bytes = env.NewByteArray(length)) {
        env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        jclass type = env.FindClass("java/lang/String");
        jmethodID constructor = env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
        result = env.NewObject(type, constructor, bytes, env.NewStringUTF("UTF-8"));
    }
    // Popping frees the helpers but carries `result` over into the caller's frame as a fresh local
    // reference.
    return static_cast<jstring>(env.PopLocalFrame(result));
}

std::string toUtf8(JNIEnv& env, jstring text) {
    if (!text) {
        return {};
    }
    const LocalFrame frame(env);
    jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF("UTF-8")));
    if (clearException(env)) {
        return {};
    }
    // Counts bytes, not characters: "é" is one Java char but gives a length of 2.
    const jsize length = env.GetArrayLength(bytes);
    std::string result(static_cast<std::size_t>(length), '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

} // namespace engine::jni
