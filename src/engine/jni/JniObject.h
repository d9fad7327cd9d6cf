// A Java object in a real virtual machine.
#pragma once

#include "engine/jni/JavaObject.h"

#include <jni.h>
#include <string>

namespace engine::jni {

/// A Java object reached over real JNI, obtained from a static method of its class.
class JniObject : public JavaObject {
public:
    /// `className` is written with slashes. `factoryMethod` takes nothing and answers that class.
    JniObject(JavaVM& vm, std::string className, std::string factoryMethod);
    ~JniObject() override;
    JniObject(const JniObject&) = delete;
    JniObject& operator=(const JniObject&) = delete;

    void connect() override;
    bool isConnected() const override { return javaInstance_ != nullptr; }

protected:
    Value invoke(const char* name, const std::string& signature,
                 std::initializer_list<Value> arguments) override;

private:
    JavaVM& vm_;
    std::string className_;
    std::string factoryMethod_;
    jobject javaInstance_ = nullptr; ///< A global reference.
};

} // namespace engine::jni
