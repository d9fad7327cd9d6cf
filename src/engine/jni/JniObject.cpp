/*
 * Reaches one Java object through JNI by looking methods up by name and signature on each call.
 * `connect` fetches the object and keeps it as a global reference; `invoke` then converts the
 * arguments, makes the call and converts the answer. Any Java failure on the way is cleared and
 * becomes an empty `Value`, which `ask` turns into its fallback.
 */
#include "engine/jni/JniObject.h"

#include "engine/jni/Jni.h"

#include <utility>
#include <vector>

namespace engine::jni {
namespace {

/// Null, with an exception pending, on failure.
jobject toHashMap(JNIEnv& env, const StringMap& entries) {
    jclass type = env.FindClass("java/util/HashMap");
    jmethodID put = env.GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    jobject map = env.NewObject(type, env.GetMethodID(type, "<init>", "()V"));
    for (const auto& [key, value] : entries) {
        // Catches a failure of the set-up above or of the previous entry. It must come before the
        // frame, whose constructor would clear the exception and hide the failure.
        if (env.ExceptionCheck()) {
            return nullptr;
        }
        // One frame per entry keeps the references of a large map from adding up.
        const LocalFrame frame(env);
        jstring javaKey = toJava(env, key);
        // After a failed key an exception is pending, so the value is not attempted.
        if (jstring javaValue = javaKey ? toJava(env, value) : nullptr) {
            env.CallObjectMethod(map, put, javaKey, javaValue);
        }
    }
    return map;
}

// A `monostate` leaves the argument zeroed, which Java sees as null. References made here live in
// the frame of `invoke`.
jvalue toArgument(JNIEnv& env, const Value& value) {
    jvalue argument{};
    if (const auto* flag = std::get_if<bool>(&value)) {
        argument.z = *flag ? JNI_TRUE : JNI_FALSE;
    } else if (const auto* number = std::get_if<int>(&value)) {
        argument.i = *number;
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        argument.l = toJava(env, *text);
    } else if (const auto* map = std::get_if<StringMap>(&value)) {
        argument.l = toHashMap(env, *map);
    }
    return argument;
}

// JNI has a separate call for each result type, so the end of the signature decides: "(I)Z" ends
// in "Z" and takes the boolean call, while "(Z)V" falls through to the void one.
Value callMethod(JNIEnv& env, jobject object, jmethodID method, const std::string& signature,
                 const jvalue* arguments) {
    if (signature.ends_with(descriptor<bool>)) {
        return env.CallBooleanMethodA(object, method, arguments) != JNI_FALSE;
    }
    if (signature.ends_with(descriptor<int>)) {
        return env.CallIntMethodA(object, method, arguments);
    }
    if (signature.ends_with(descriptor<std::string>)) {
        auto* text = static_cast<jstring>(env.CallObjectMethodA(object, method, arguments));
        // The exception is checked first, since the result means nothing after a throw and the
        // frame inside `toUtf8` would clear it.
        return env.ExceptionCheck() || !text ? Value() : Value(toUtf8(env, text));
    }
    env.CallVoidMethodA(object, method, arguments);
    return {};
}

} // namespace

JniObject::JniObject(JavaVM& vm, std::string className, std::string factoryMethod)
    : vm_(vm), className_(std::move(className)), factoryMethod_(std::move(factoryMethod)) {}

JniObject::~JniObject() {
    // Deleting the reference takes the environment of the current thread, so it happens only on a
    // thread that Java knows.
    if (JNIEnv* env = javaInstance_ ? currentEnv(vm_) : nullptr) {
        env->DeleteGlobalRef(javaInstance_);
    }
}

void JniObject::connect() {
    JNIEnv* env = currentEnv(vm_);
    // Once connected, further calls do nothing. A failed attempt leaves `javaInstance_` null, so
    // connecting can be tried again.
    if (!env || javaInstance_) {
        return;
    }
    const LocalFrame frame(*env);
    jclass type = env->FindClass(className_.c_str());
    // For "at/qorv/engine/Engine" this gives "()Lat/qorv/engine/Engine;".
    const std::string signature = "()L" + className_ + ";";
    jmethodID factory =
        type ? env->GetStaticMethodID(type, factoryMethod_.c_str(), signature.c_str()) : nullptr;
    // Each step runs only if the one before succeeded, because a failed lookup leaves an exception
    // pending.
    jobject instance = factory ? env->CallStaticObjectMethod(type, factory) : nullptr;
    if (!clearException(*env) && instance) {
        // The local reference dies with the frame, so a global one is kept.
        javaInstance_ = env->NewGlobalRef(instance);
    }
}

Value JniObject::invoke(const char* name, const std::string& signature,
                        std::initializer_list<Value> arguments) {
    JNIEnv* env = javaInstance_ ? currentEnv(vm_) : nullptr;
    if (!env) {
        return {};
    }
    const LocalFrame frame(*env);
    jmethodID method = env->GetMethodID(env->GetObjectClass(javaInstance_), name, signature.c_str());
    // A missing method raises NoSuchMethodError here, and the call goes unanswered.
    if (clearException(*env)) {
        return {};
    }
    std::vector<jvalue> converted;
    for (const Value& argument : arguments) {
        converted.push_back(toArgument(*env, argument));
        if (clearException(*env)) {
            return {};
        }
    }
    Value answer = callMethod(*env, javaInstance_, method, signature, converted.data());
    // After a throw a bool or int call still yields some value, which has to be dropped or `ask`
    // would take it for an answer.
    return clearException(*env) ? Value() : answer;
}

} // namespace engine::jni
