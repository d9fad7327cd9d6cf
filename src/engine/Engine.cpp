/*
 * Builds the engine's services as one object and lets other code reach them through free functions
 * that read a file-level pointer. That pointer is set once the services are built and cleared
 * after they are gone, so of these functions only `now` works without an engine. Lifecycle events
 * go to the current application, `step` gives the director a frame and then writes out the store,
 * and `draw` collects the running scene into a draw list.
 */
#include "engine/Engine.h"

#include "engine/Application.h"
#include "engine/actions/Background.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Typesetter.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/Localization.h"
#include "engine/storage/SettingsStore.h"

#include <algorithm>
#include <random>

namespace engine {

// Members are built in the order declared and destroyed in reverse. `director` reads the already
// built `device`, and when it goes, the store, audio and pictures declared before it still exist.
struct Engine::Services {
    explicit Services(EngineConfig config)
        : device(std::move(config.device)), clock(std::move(config.clock)),
          generator(config.randomSeed ? *config.randomSeed : std::random_device{}()),
          files(std::move(config.resourceRoot)), store(config.dataDirectory + "/settings.db"),
          audio(std::move(config.audioOutput)), director(device.screenPixels) {}

    Device device;
    std::function<std::time_t()> clock;
    std::mt19937 generator;
    std::set<std::string> missingResources;
    Files files;
    SettingsStore store;
    Localization localization;
    AudioPlayer audio;
    Pictures pictures;
    Typesetter typesetter;
    BackgroundWork backgroundWork;
    Director director;
    DrawList drawList;
};

namespace {

Engine* currentEngine = nullptr;
Engine::Services* services = nullptr;

} // namespace

Engine::Engine(EngineConfig config) : services_(std::make_unique<Services>(std::move(config))) {
    currentEngine = this;
    services = services_.get();
}

// The scene ends while every service still stands. The global pointer is cleared last, so that
// destructors running during the reset can still call the accessors.
Engine::~Engine() {
    director().end();
    services_.reset();
    currentEngine = nullptr;
    services = nullptr;
}

Engine* Engine::current() {
    return currentEngine;
}

void Engine::launch() {
    if (Application* application = Application::current())
        application->didFinishLaunching();
}

void Engine::enterBackground() {
    services_->director.touchCancelled();
    if (Application* application = Application::current())
        application->didEnterBackground();
    // Comes last, to take in what the cancelled touch and the application wrote.
    services_->store.flush();
}

void Engine::enterForeground() {
    if (Application* application = Application::current())
        application->willEnterForeground();
}

void Engine::resizeScreen(Size pixels) {
    if (Application* application = Application::current())
        application->screenSizeChanged(pixels);
    else
        services_->director.setFrameSize(pixels);
    // What the finger held has moved away under it.
    services_->director.touchCancelled();
}

void Engine::step() {
    services_->director.step();
    services_->store.flushChanges();
}

// The list belongs to the services, so the reference outlives the local canvas. Without a running
// scene nothing is visited.
const DrawList& Engine::draw() {
    Canvas canvas(services_->drawList, visibleSize());
    if (Scene* scene = director().runningScene())
        scene->visit(canvas);
    return services_->drawList;
}

Director& director() {
    return services->director;
}

BackgroundWork& backgroundWork() {
    return services->backgroundWork;
}

SettingsStore& store() {
    return services->store;
}

Files& files() {
    return services->files;
}

Localization& localization() {
    return services->localization;
}

AudioPlayer& audio() {
    return services->audio;
}

Pictures& pictures() {
    return services->pictures;
}

Typesetter& typesetter() {
    return services->typesetter;
}

std::set<std::string>& missingResources() {
    return services->missingResources;
}

const Device& device() {
    return services->device;
}

std::time_t now() {
    return services && services->clock ? services->clock() : std::time(nullptr);
}

// Both ends can come up. A reversed range, which the distribution does not allow, shrinks to its
// first bound: `randomInt(5, 3)` answers 5.
int randomInt(int lowest, int highest) {
    return std::uniform_int_distribution(lowest, std::max(lowest, highest))(services->generator);
}

} // namespace engine
