// Small helpers over the Java Native Interface.
#pragma once

#include <jni.h>
#include <string>
#include <string_view>

namespace engine::jni {

/// The calling thread's environment; null on a thread that Java does not know.
JNIEnv* currentEnv(JavaVM& vm);

/// Releases every local reference that was made during its life.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv& env_;
    bool pushed_;
};

/// Clears a pending Java exception and tells whether there was one.
bool clearException(JNIEnv& env);

// JNI's own text functions speak a modified UTF-8 that garbles characters outside the basic plane,
// so Java's charset converts instead. Malformed input becomes replacement characters.

/// A local reference; null, with an exception pending, when Java is out of memory.
jstring toJava(JNIEnv& env, std::string_view text);
/// Empty for null.
std::string toUtf8(JNIEnv& env, jstring text);

} // namespace engine::jni
