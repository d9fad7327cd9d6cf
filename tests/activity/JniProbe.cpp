// The native half of JniTest.java.
#include "app/ActivityMethods.h"
#include "engine/jni/Jni.h"
#include "engine/jni/JniObject.h"

using namespace engine::jni;
using namespace tablebright::activity;

namespace {

// Looks up each method by name and signature and returns those not found, each followed by a
// space. The result is empty when all exist.
std::string missingAmong(JNIEnv& env, jclass type, auto... methods) {
    std::string missing;
    const auto lookUp = [&](auto method) {
        env.GetMethodID(type, method.name, method.signature().c_str());
        // A failed lookup leaves a Java exception pending, which has to be cleared before the next
        // lookup.
        if (clearException(env))
            missing += method.name + method.signature() + " ";
    };
    (lookUp(methods), ...);
    return missing;
}

} // namespace

extern "C" {

JNIEXPORT jstring Java_at_qorv_Tablebright_JniTest_methodsMissingFrom(JNIEnv* env, jclass, jclass type) {
    return toJava(*env, missingAmong(*env, type, ACTIVITY_METHODS));
}

JNIEXPORT jstring Java_at_qorv_Tablebright_JniTest_askForText(JNIEnv* env, jclass, jstring className,
                                                              jstring name) {
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    JniObject object(*vm, toUtf8(*env, className), "create");
    object.connect();
    const std::string method = toUtf8(*env, name);
    std::string answer;
    // Often enough for leaked local references to be reported.
    for (int i = 0; i < 100; ++i) {
        // The text mixes characters of two, three and four bytes in UTF-8, and the map has an
        // empty key.
        answer = object.ask(Method<std::string(std::string, int, bool, StringMap)>{method.c_str()}, "default",
                            "ä 月 🂡", -7, true, {{"", "0"}, {"🏆", "12"}});
    }
    // The suffix shows that the card symbol came back to native code as standard UTF-8. JNI's
    // modified form would spell it as two surrogates, and the search would miss it.
    return toJava(*env, answer + (answer.find("🂡") == answer.npos ? "" : " in UTF-8"));
}

} // extern "C"
