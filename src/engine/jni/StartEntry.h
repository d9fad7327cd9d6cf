// Where a game comes in.
#pragma once

#include <jni.h>

namespace engine::jni {

/// Defined by the game, which creates its `Application` in it. Runs when Java loads the library.
void startEntry(JavaVM& vm);

} // namespace engine::jni
