// Renders the scenes to PNG files, in a folder for each device, orientation and language.
#include "gallery/Scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace tablebright::test {
namespace {

constexpr const char* usage = R"(Usage: scripts/gallery [OUTDIR] [OPTION]...
Renders every screen and popup to PNG files under OUTDIR (build/gallery).

  --scene TEXT     only the scenes with this in their name
  --device TEXT    only the devices that begin with this: phone, long-phone, tablet or
                   large-tablet, followed by -portrait or -landscape
  --language CODE  the device's language (en)
  --edition NAME   freecell (the default), klondike, spider or pyramid
  --hand SIDE      right (the default) or left
  --size PIXELS    the shorter side of each picture (880)
  --strip SECONDS  for the celebrations, a strip of frames this far apart in place of one picture
)";

// parse accepts only these names, which is what lets cameras look the edition up with at.
const std::map<std::string, Edition> editions{{"freecell", Edition::FreeCell},
                                              {"klondike", Edition::Klondike},
                                              {"spider", Edition::Spider},
                                              {"pyramid", Edition::Pyramid}};

// The fields stay text, numbers included, since parse stores through string pointers; cameras
// converts size and strip.
struct Options {
    std::string folder = "build/gallery";
    std::string scene;
    std::string device;
    std::string language = "en";
    std::string edition = "freecell";
    std::string size = "880";
    std::string hand = "right";
    std::string strip = "0";
};

// Matches each option with the address of its field and stores the word after it there. An option
// that is unknown, or last without a value, gives nothing. In "out --size 440", out becomes the
// folder, and ++word steps on to 440 before it is stored.
std::optional<Options> parse(std::span<char*> arguments) {
    Options options;
    const std::map<std::string_view, std::string*> values{
        {"--scene", &options.scene},     {"--device", &options.device}, {"--language", &options.language},
        {"--edition", &options.edition}, {"--size", &options.size},     {"--hand", &options.hand},
        {"--strip", &options.strip}};
    for (auto word = arguments.begin(); word != arguments.end(); ++word) {
        if (**word != '-')
            options.folder = *word;
        else if (const auto value = values.find(*word); value != values.end() && ++word != arguments.end())
            *value->second = *word;
        else
            return std::nullopt;
    }
    const bool knownHand = options.hand == "right" || options.hand == "left";
    return editions.contains(options.edition) && knownHand ? std::optional(options) : std::nullopt;
}

// Takes each device both ways round and keeps those whose name fits. atoi gives 0 for text that is
// no number, so such a size becomes 32, while 5000 becomes 2048. A strip that is negative or no
// number becomes 0, which means one picture.
std::vector<Camera> cameras(const Options& options) {
    std::vector<Camera> chosen;
    const bool leftHand = options.hand == "left";
    for (const TestDevice& device : devices::all) {
        for (const bool landscape : {false, true}) {
            // The option is compared with the start of this name, so "phone" leaves out
            // long-phone-portrait, and an empty option takes them all.
            const std::string name = format("%s-%s", device.name, landscape ? "landscape" : "portrait");
            if (name.starts_with(options.device))
                chosen.push_back(
                    {withStored({{"SettingLeft", leftHand}, {"TmpSettingLeft", leftHand}},
                                {.device = device,
                                 .landscape = landscape,
                                 .edition = editions.at(options.edition),
                                 .language = options.language}),
                     format("%s/%s-%s%s", options.folder, name, options.language, leftHand ? "-left" : ""),
                     std::clamp(std::atoi(options.size.c_str()), 32, 2048),
                     std::max(0.0f, std::strtof(options.strip.c_str(), nullptr))});
        }
    }
    return chosen;
}

// Succeeds only if at least one scene ran and no expectation failed, here or inside a scene.
bool render(const Options& options) {
    bool any = false;
    for (const Camera& camera : cameras(options)) {
        std::cout << camera.folder << std::endl;
        std::filesystem::create_directories(camera.folder);
        for (const auto& [name, visit] : galleryScenes()) {
            if (name.find(options.scene) == std::string_view::npos)
                continue;
            SCOPED_TRACE(name);
            visit(camera);
            any = true;
        }
    }
    if (!any)
        std::cerr << "There is no such scene or device.\n";
    return any && !testing::UnitTest::GetInstance()->Failed();
}

// A picture of 880 pixels for a shorter side of 400 points gives 2.2, whichever way the device is
// held.
float pixelsPerPoint(const Camera& camera) {
    return static_cast<float>(camera.shortSidePixels) / std::min(visibleSize().width, visibleSize().height);
}

} // namespace

void Camera::shoot(TestApp& app, std::string_view name) const {
    app.screenshot(format("%s/%s.png", folder, name), pixelsPerPoint(*this));
}

// With frames 3 seconds apart over 10 seconds, the shots fall at 3, 6 and 9. With 20 seconds
// between them there are none, and no file is written.
void Camera::shootStrip(TestApp& app, std::string_view name, float seconds) const {
    if (stripSeconds <= 0) {
        app.wait(seconds / 2);
        shoot(app, name);
        return;
    }
    constexpr int gap = 4;
    std::vector<Image> frames;
    for (float shot = stripSeconds; shot <= seconds; shot += stripSeconds) {
        app.wait(stripSeconds);
        frames.push_back(app.render(pixelsPerPoint(*this)));
    }
    if (frames.empty())
        return;
    const int width = frames.front().width;
    const int height = frames.front().height;
    // Three frames 880 wide take 3 * 884 - 4 = 2648 pixels, as no gap follows the last.
    Image strip{static_cast<int>(frames.size()) * (width + gap) - gap, height};
    // Zero in all four bytes of a pixel leaves the gaps transparent.
    strip.pixels.assign(static_cast<std::size_t>(strip.width * height * 4), 0);
    for (int place = 0; const Image& frame : frames) {
        // Pixels lie row after row, four bytes each, so a frame has to go in one row at a time.
        // The third frame's rows start 2 * 884 = 1768 pixels into the strip's.
        for (int row = 0; row < height; ++row)
            std::ranges::copy_n(frame.pixels.begin() + row * width * 4, width * 4,
                                strip.pixels.begin() + (row * strip.width + place * (width + gap)) * 4);
        ++place;
    }
    const std::string path = format("%s/%s.png", folder, name);
    EXPECT_TRUE(savePng(std::move(strip), path)) << "Cannot write " << path;
}

} // namespace tablebright::test

int main(int count, char** arguments) {
    using namespace tablebright::test;
    // The program's own name is skipped. The exit status is 2 for a wrong command line and 1 when
    // nothing matched or an expectation failed.
    const auto options = parse({arguments + 1, arguments + count});
    if (!options) {
        std::cerr << usage;
        return 2;
    }
    return render(*options) ? 0 : 1;
}
