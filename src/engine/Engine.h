// Owns the engine's services and is the one thing a window, or a test, drives.
#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/core/System.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class DrawList;

struct EngineConfig {
    Device device{};
    std::string resourceRoot{};
    /// Holds "settings.db".
    std::string dataDirectory{};
    /// Null for a silent game.
    std::unique_ptr<AudioOutput> audioOutput{};
    /// The system clock when empty.
    std::function<std::time_t()> clock{};
    /// From the system's entropy when empty.
    std::optional<unsigned> randomSeed{};
};

/// At most one exists at a time; `director()`, `store()`, `audio()` and the like reach its services.
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Null while there is none.
    static Engine* current();

    // Each of these tells the current `Application`, if there is one.
    void launch();
    void enterBackground();
    void enterForeground();
    void resizeScreen(Size pixels);

    /// One frame of logic; what it wrote to the store is on the disk afterwards.
    void step();
    /// What the running scene looks like now; valid until the scene next changes.
    const DrawList& draw();

    struct Services;

private:
    std::unique_ptr<Services> services_;
};

} // namespace engine
