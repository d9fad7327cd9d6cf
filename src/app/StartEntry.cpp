/*
 * Builds the application around the Java activity and keeps it in a static, so that it outlives
 * this call; a further call replaces it.
 */
#include "engine/jni/StartEntry.h"

#include "app/ActivityMethods.h"
#include "app/GameApplication.h"
#include "engine/core/System.h"
#include "engine/jni/JniObject.h"

void engine::jni::startEntry(JavaVM& vm) {
    using namespace tablebright;
    static std::unique_ptr<GameApplication> application;

    logDebug("main", "startEntry");
    application = std::make_unique<GameApplication>(
        std::make_shared<JniObject>(vm, activity::AppActivityClassName, activity::factoryMethod));
}
