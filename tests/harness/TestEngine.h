// The real engine without a window: stepped time, a set clock, seeded chance and a temporary store.
#pragma once

#include "engine/Engine.h"
#include "engine/graphics/Image.h"
#include "ui/Engine.h"

namespace tablebright::test {

/// A moment in the test's time zone.
struct LocalTime {
    int year = 2026;
    int month = 3;
    int day = 10;
    int hour = 12;
    int minute = 0;
    int second = 0;
};

struct EngineSetup {
    Device device{};
    LocalTime time{};
    /// A POSIX rule, such as "CET-1CEST,M3.5.0,M10.5.0/3".
    std::string timeZone = "UTC0";
    unsigned seed = 1;
    /// The built resources when empty.
    std::string resourceRoot{};
    /// Otherwise a missing resource does not fail the test.
    bool resourcesIntact = true;
    /// A temporary one when empty.
    std::string dataDirectory{};
};

struct PlayedSound {
    /// The file's name, such as "Button.mp3".
    std::string name;
    bool loop = false;
    float volume = 1;
    bool playing = true;
    bool paused = false;
};

/// A folder that is deleted with the object.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& path() const { return path_; }
    /// Writes a file into the folder and answers its path.
    std::string write(std::string_view name, std::string_view content) const;

private:
    std::string path_;
};

/// Fails the test when a resource turned out to be missing, or a node to be pressed is not there.
class TestEngine {
public:
    explicit TestEngine(EngineSetup setup = {});
    virtual ~TestEngine();

    Engine& engine() const { return *engine_; }
    const std::string& dataDirectory() const { return setup_.dataDirectory; }
    /// The running scene; an empty one is started when there is none.
    Scene& scene();

    // Time. The wall clock moves with the frames.

    void step(int frames = 1);
    /// From now on a frame does not wait for the background work under way, as in a window: its answer comes
    /// in the first frame after it is done.
    void stopWaitingForWork() { waitsForWork_ = false; }
    /// Frames stepped so far, touches included.
    long frames() const { return framesStepped_; }
    void wait(float seconds);
    /// Steps until `done` holds, for `limit` seconds at most, and answers whether it does.
    bool waitUntil(const std::function<bool()>& done, float limit = 30);
    void setClock(LocalTime time);
    void advanceClock(std::time_t seconds) { clockStart_ += seconds; }

    // Input, in scene coordinates. Each touch event is followed by one frame.

    void touchDown(Vec2 point);
    void touchMove(Vec2 point);
    void touchUp(Vec2 point);
    void tap(Vec2 point);
    /// Taps the middle of the node, wherever that is on the screen and whatever lies over it.
    void press(const Node* node);
    void press(const Node& node) { press(&node); }
    /// Taps the frontmost shown label with exactly this text.
    void pressText(std::string_view text) { press(findLabel(text)); }
    /// Taps the frontmost shown, enabled button with this picture.
    void pressPicture(std::string_view picture) { press(findButton(picture)); }
    void drag(Vec2 from, Vec2 to, int moves = 8);
    void pressBack();

    // What the player would see and hear. Each search answers the frontmost shown match, or null.

    Label* findLabel(std::string_view text);
    Sprite* findSprite(std::string_view picture);
    MenuItem* findButton(std::string_view picture);
    Node* findNamed(std::string_view name);
    /// Whether a label shows the text of this key.
    bool shows(std::string_view textKey);
    int countSprites(std::string_view picture);
    /// All shown nodes of a type, from back to front.
    template <class T>
    std::vector<T*> shown() {
        std::vector<T*> found;
        scene().forEachInDrawingOrder([&](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node); match && node.isShown())
                found.push_back(match);
        });
        return found;
    }

    std::vector<PlayedSound>& sounds() { return sounds_; }
    int timesPlayed(std::string_view name) const;

    /// The current frame as OpenGL draws it, at this many pixels per point.
    Image render(float pixelsPerPoint = 2);
    void screenshot(const std::string& pngPath, float pixelsPerPoint = 2);

protected:
    /// Ends the engine as the end of the process would; the store and the clock last.
    void stopEngine();
    void startEngine();

    EngineSetup setup_;

private:
    std::optional<TemporaryDirectory> ownData_;
    std::vector<PlayedSound> sounds_;
    std::time_t clockStart_ = 0;
    long framesSinceClockStart_ = 0;
    long framesStepped_ = 0;
    bool waitsForWork_ = true;
    std::unique_ptr<Engine> engine_;
};

} // namespace tablebright::test
