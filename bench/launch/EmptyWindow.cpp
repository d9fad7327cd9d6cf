/*
 * Called from Java as the static native method `show`, draws one cleared frame in a bare SDL
 * window with an OpenGL ES 3 context and reports it on stderr.
 */
#include <GLES3/gl3.h>
#include <SDL.h>
#include <jni.h>

#include <cstdio>

extern "C" JNIEXPORT void Java_EmptyWindow_show(JNIEnv*, jclass) {
    SDL_Init(SDL_INIT_VIDEO);
    // Context attributes count only for contexts created after them, so they come before the
    // window and the context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, 1024, 768, SDL_WINDOW_OPENGL);
    SDL_GL_CreateContext(window);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    std::fputs("first frame\n", stderr);
    SDL_Quit();
}
