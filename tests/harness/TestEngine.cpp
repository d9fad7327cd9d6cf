/*
 * Runs the real engine with a recording sound output and a clock that the test controls. Input and
 * waiting all end in `step`, which advances the frame counts, lets background work finish unless
 * told otherwise, and runs one engine frame. Searches and drawing look at the scene without moving
 * time. The setup, the clock and the recorded sounds belong to the test object and outlive a
 * single engine, so `stopEngine` followed by `startEngine` acts like a new process on the same
 * data.
 */
#include "harness/TestEngine.h"

#include "engine/actions/Background.h"
#include "engine/platform/GlSurface.h"
#include "harness/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tablebright::test {
namespace {

/// Every sound gets a voice of its own, and plays until it is stopped.
class RecordingOutput final : public AudioOutput {
public:
    explicit RecordingOutput(std::vector<PlayedSound>& record) : record_(record) {}

    // Claims success without opening the file, so no sound is decoded and no audio device is
    // needed.
    bool load(const std::string&) override { return true; }

    std::optional<int> play(const std::string& path, bool loop, float volume) override {
        record_.push_back({std::filesystem::path(path).filename(), loop, volume});
        // Only the newest effects count as playing, as on a device with a limited number of voices.
        if (record_.size() > voices && !record_[record_.size() - voices - 1].loop)
            record_[record_.size() - voices - 1].playing = false;
        // The voice is the index of the record just added, which is how `find` gets back to it.
        return static_cast<int>(record_.size()) - 1;
    }

    // A voice without a record counts as not playing.
    bool isPlaying(int voice) const override { return find(voice) && find(voice)->playing; }

    void setVolume(int voice, float volume) override {
        if (PlayedSound* sound = find(voice))
            sound->volume = volume;
    }

    void stop(int voice) override {
        if (PlayedSound* sound = find(voice))
            sound->playing = false;
    }

    // Leaves `playing` alone, so a paused sound still counts as playing and needs no restart.
    void setPaused(bool paused) override {
        for (PlayedSound& sound : record_)
            sound.paused = paused;
    }

private:
    // The 33rd sound silences the one at index 33 - 32 - 1 = 0, unless that one loops: music keeps
    // its voice however many effects follow.
    static constexpr std::size_t voices = 32;

    /// A test may have cleared the record.
    PlayedSound* find(int voice) const { return voice < std::ssize(record_) ? &record_[voice] : nullptr; }

    // Refers to the `sounds_` of the TestEngine, which is declared before `engine_` there and so
    // outlives this output.
    std::vector<PlayedSound>& record_;
};

/// One for the whole process, and never closed, so that the driver is still loaded for the leak check.
Renderer& offscreenRenderer() {
    // Made on the first call, so tests that never draw need no OpenGL.
    static GlSurface* const surface = GlSurface::offscreen().release();
    return surface->renderer();
}

// Expects the nodes from back to front, as `shown` gives them, and searches from the end, so the
// last match drawn wins. Null when nothing matches.
template <class T, class Predicate>
T* frontmost(const std::vector<T*>& nodes, Predicate matches) {
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [&](T* node) { return matches(*node); });
    return found == nodes.rend() ? nullptr : *found;
}

} // namespace

TemporaryDirectory::TemporaryDirectory()
    : path_(std::filesystem::temp_directory_path() / "tablebright-XXXXXX") {
    // Replaces the six X in the string itself, so `path_` holds the real name afterwards.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("Cannot create " + path_);
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The overload with an error code does not throw for a file that cannot be removed, as a
    // destructor must not.
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryDirectory::write(std::string_view name, std::string_view content) const {
    std::string path = format("%s/%s", path_, name);
    // The unnamed stream closes at the end of this statement, so the content is in the file before
    // the path is handed out.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

TestEngine::TestEngine(EngineSetup setup) : setup_(std::move(setup)) {
    // Only a folder made here is deleted with the test; a directory given in the setup stays.
    if (setup_.dataDirectory.empty())
        setup_.dataDirectory = ownData_.emplace().path();
    // The zone has to be set before `setClock`, because `mktime` reads its fields in that zone. It
    // holds for the whole process, so each test engine sets it again.
    setenv("TZ", setup_.timeZone.c_str(), 1);
    tzset();
    setClock(setup_.time);
    startEngine();
}

TestEngine::~TestEngine() {
    stopEngine();
}

// The seed goes up with each start: with seed 1 the first engine gets 1 and the one after a
// restart gets 2, so chance does not repeat itself. The clock captures `this` and is read live, so
// later changes to the clock reach a running engine.
void TestEngine::startEngine() {
    engine_ = std::make_unique<Engine>(EngineConfig{
        .device = setup_.device,
        .resourceRoot = setup_.resourceRoot.empty() ? projectPath("build/resources") : setup_.resourceRoot,
        .dataDirectory = setup_.dataDirectory,
        .audioOutput = std::make_unique<RecordingOutput>(sounds_),
        .clock = [this] { return clockStart_ + framesSinceClockStart_ / framesPerSecond; },
        .randomSeed = setup_.seed++});
}

// Does nothing without an engine, so the destructor may follow an earlier stop.
void TestEngine::stopEngine() {
    if (!engine_)
        return;
    // An expectation rather than an assertion, so the engine is still taken down after a failure.
    if (setup_.resourcesIntact) {
        EXPECT_EQ(missingResources(), std::set<std::string>{}) << "Resources are missing.";
    }
    // Ends the engine but keeps the records, so a test can still ask what was played before a
    // restart.
    engine_.reset();
    for (PlayedSound& sound : sounds_)
        sound.playing = false;
}

Scene& TestEngine::scene() {
    if (!director().runningScene())
        director().runScene(std::make_unique<Scene>());
    return *director().runningScene();
}

void TestEngine::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Counted before the frame runs, so the frame already sees its own time. `setClock` resets
        // the first count, never the second.
        ++framesSinceClockStart_;
        ++framesStepped_;
        // The work of a frame is done before the next, however fast the frames go here.
        if (waitsForWork_)
            backgroundWork().waitUntilIdle();
        engine_->step();
    }
}

void TestEngine::wait(float seconds) {
    // Rounds to the nearest frame, so a time shorter than half a frame steps none.
    step(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

bool TestEngine::waitUntil(const std::function<bool()>& done, float limit) {
    // Asks before each step, so a condition that already holds costs no frame.
    for (auto frames = std::lround(limit * framesPerSecond); frames > 0 && !done(); --frames)
        step();
    // Asked once more, because the last step may have fulfilled it. `done` can therefore run twice
    // in the same frame and should change nothing.
    return done();
}

void TestEngine::setClock(LocalTime time) {
    std::tm fields{};
    // `tm` counts years from 1900 and months from 0: March 2026 becomes 126 and 2.
    fields.tm_year = time.year - 1900;
    fields.tm_mon = time.month - 1;
    fields.tm_mday = time.day;
    fields.tm_hour = time.hour;
    fields.tm_min = time.minute;
    fields.tm_sec = time.second;
    // A negative value lets `mktime` work out from the zone whether summer time applies.
    fields.tm_isdst = -1;
    clockStart_ = std::mktime(&fields);
    framesSinceClockStart_ = 0;
}

void TestEngine::touchDown(Vec2 point) {
    director().touchBegan(point);
    step();
}

void TestEngine::touchMove(Vec2 point) {
    director().touchMoved(point);
    step();
}

void TestEngine::touchUp(Vec2 point) {
    director().touchEnded(point);
    step();
}

void TestEngine::tap(Vec2 point) {
    touchDown(point);
    touchUp(point);
}

void TestEngine::press(const Node* node) {
    ASSERT_NE(node, nullptr) << "There is no such node to press.";
    const Vec2 point = node->convertToWorldSpace(node->center());
    // The inner parentheses keep the macro from splitting the braces at their comma. A failed
    // assertion leaves only this method; the calling test goes on.
    ASSERT_TRUE((Rect{{}, visibleSize()}.contains(point)))
        << "The node to press is off the screen, at " << point.x << ", " << point.y << ".";
    tap(point);
}

void TestEngine::drag(Vec2 from, Vec2 to, int moves) {
    touchDown(from);
    // With 8 moves the finger advances an eighth of the way per frame and the last move lands on
    // `to`, so the release adds no further motion. The whole drag takes 10 frames.
    for (int move = 1; move <= moves; ++move)
        touchMove(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
    touchUp(to);
}

void TestEngine::pressBack() {
    director().keyReleased(KeyCode::Back);
    step();
}

Label* TestEngine::findLabel(std::string_view text) {
    return frontmost(shown<Label>(), [&](const Label& label) { return label.text() == text; });
}

Sprite* TestEngine::findSprite(std::string_view picture) {
    return frontmost(shown<Sprite>(), [&](const Sprite& sprite) { return sprite.picture() == picture; });
}

MenuItem* TestEngine::findButton(std::string_view picture) {
    // Disabled buttons are passed over, so one in front does not hide an enabled one with the same
    // picture.
    return frontmost(shown<MenuItem>(),
                     [&](const MenuItem& item) { return item.isEnabled() && item.picture() == picture; });
}

Node* TestEngine::findNamed(std::string_view name) {
    return frontmost(shown<Node>(), [&](const Node& node) { return node.name() == name; });
}

bool TestEngine::shows(std::string_view textKey) {
    return findLabel(localized(textKey)) != nullptr;
}

int TestEngine::countSprites(std::string_view picture) {
    return static_cast<int>(std::ranges::count(shown<Sprite>(), picture, &Sprite::picture));
}

int TestEngine::timesPlayed(std::string_view name) const {
    // Counts stopped sounds too, and those from before a restart.
    return static_cast<int>(std::ranges::count(sounds_, name, &PlayedSound::name));
}

Image TestEngine::render(float pixelsPerPoint) {
    const Size size = visibleSize() * pixelsPerPoint;
    // Draws without a step, so taking a picture does not change the game's time.
    return offscreenRenderer().drawToImage(engine_->draw(), static_cast<int>(size.width),
                                           static_cast<int>(size.height));
}

void TestEngine::screenshot(const std::string& pngPath, float pixelsPerPoint) {
    EXPECT_TRUE(savePng(render(pixelsPerPoint), pngPath)) << "Cannot write " << pngPath;
}

} // namespace tablebright::test
