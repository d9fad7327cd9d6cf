// Typed calls to a Java object, free of JNI itself so that a test can stand in for it.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>
#include <variant>

namespace engine::jni {

/// Crosses as a java.util.HashMap of strings.
using StringMap = std::map<std::string, std::string>;

/// An argument or a result of a Java method; `monostate` is the lack of one. Text is UTF-8.
using Value = std::variant<std::monostate, bool, int, std::string, StringMap>;

template <class T>
inline constexpr const char* descriptor = nullptr;
template <>
inline constexpr const char* descriptor<void> = "V";
template <>
inline constexpr const char* descriptor<bool> = "Z";
template <>
inline constexpr const char* descriptor<int> = "I";
template <>
inline constexpr const char* descriptor<std::string> = "Ljava/lang/String;";
template <>
inline constexpr const char* descriptor<StringMap> = "Ljava/util/HashMap;";

/// A Java method by name. Its JNI signature follows from the C++ one, so the two cannot drift.
template <class Signature>
struct Method;

template <class Result, class... Parameters>
struct Method<Result(Parameters...)> {
    const char* name;

    static std::string signature() {
        return (std::string("(") + ... + descriptor<Parameters>)+")" + descriptor<Result>;
    }
};

/// An object on the Java side, as native code calls it.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    /// Obtains the object. Until that has succeeded, every call goes unanswered.
    virtual void connect() = 0;
    virtual bool isConnected() const = 0;

    template <class... Parameters>
    void call(Method<void(Parameters...)> method, const std::type_identity_t<Parameters>&... arguments) {
        invoke(method.name, method.signature(), {Value(arguments)...});
    }

    /// Answers `fallback` when the object or the method is missing, or when the method throws.
    template <class Result, class... Parameters>
    Result ask(Method<Result(Parameters...)> method, const std::type_identity_t<Result>& fallback,
               const std::type_identity_t<Parameters>&... arguments) {
        const Value answer = invoke(method.name, method.signature(), {Value(arguments)...});
        const Result* result = std::get_if<Result>(&answer);
        return result ? *result : fallback;
    }

protected:
    virtual Value invoke(const char* name, const std::string& signature,
                         std::initializer_list<Value> arguments) = 0;
};

} // namespace engine::jni
