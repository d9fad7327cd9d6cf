/*
 * Builds small scenes on a 200 x 200 screen, renders them and reads single pixels back to check
 * placement, order, blending, clipping and text. Other cases compare measured sizes, count decodes
 * and draw calls, or read the record of missing resources. Pictures and sheets are mostly written
 * by the tests themselves in plain colours, so one pixel tells which picture or which half of it
 * was drawn. Tests that provoke a missing resource take the record out and leave it empty.
 */
#include "engine/TestPictures.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Menu.h"
#include "engine/storage/Files.h"
#include "harness/Paths.h"

#include <chrono>
#include <future>
#include <thread>
#include <utility>
#include <vector>

namespace tablebright::test {
namespace {

struct Drawing : WithPictures {
    // Image rows count from the top while the scene's y points up, so y 0 is row 199. Each call
    // renders a new frame and so sees the latest changes.
    Color seenAt(int x, int y) { return app.render(1).colorAt(x, 199 - y); }

    ColorLayer& square(Node& parent, Color color, int z = 0) {
        return parent.add<ColorLayer>({.z = z}, color, 255, Size{50, 50});
    }

    // The sheet's picture has a single colour, so a frame's colour tells which sheet it came from.
    // The braces belong to the frame's text: corner 8,8 and size 20 x 10 in pixels.
    void writeSheet(const std::string& name, Color color,
                    const std::string& frames = "<key>card</key><dict><key>frame</key>"
                                                "<string>{{8,8},{20,10}}</string></dict>") {
        writePicture(name + ".png", 64, 32, color, color);
        resources.write(name + ".plist",
                        format("<plist><dict><key>frames</key><dict>%s</dict><key>metadata</key><dict>"
                               "<key>textureFileName</key><string>%s.png</string></dict></dict></plist>",
                               frames, name));
    }
};

TEST_F(Drawing, YPointsUpRotationIsClockwiseAndANegativeScaleMirrors) {
    writePicture("flag.png", 40, 80, red, blue);
    auto& flag = scene.add<Sprite>({.at = Vec2{100, 100}}, "flag.png");
    EXPECT_EQ(seenAt(100, 130), red);

    // A clockwise quarter turn brings the red top to the right, and the box becomes 80 wide.
    flag.setRotation(90);
    EXPECT_EQ(seenAt(130, 100), red);
    EXPECT_NEAR(flag.boundingBox().size.width, 80, 1e-3);

    // The picture's height now lies along x, so half of 80 spans 80 to 120, and the minus sign
    // swaps red and blue.
    flag.setScale(1, -0.5f);
    EXPECT_EQ(seenAt(110, 100), blue);
    EXPECT_NEAR(flag.boundingBox().minX(), 80, 1e-3);
}

TEST_F(Drawing, AClipCutsDescendantsOffWithoutSqueezingThem) {
    writePicture("flag.png", 40, 80, red, blue);
    // Scaled about its middle at 25, the square spans -225 to 275 and covers the whole screen.
    square(scene, green).setScale(10);
    auto& list = scene.add<Node>({.at = Vec2{100, 100}});
    list.add<Sprite>({}, "flag.png");
    // The clip does not count from the list's position: it shows x 0 to 110 and y 95 to 125. The
    // flag's colours still meet at y 100, which squeezing it into the clip would shift.
    list.setClip({{0, 95}, {110, 30}});
    EXPECT_EQ(seenAt(100, 130), green);
    EXPECT_EQ(seenAt(100, 104), red);
    EXPECT_EQ(seenAt(100, 96), blue);
    EXPECT_EQ(seenAt(100, 90), green);
    EXPECT_EQ(seenAt(115, 104), green);
}

TEST_F(Drawing, OrderFollowsZThenArrival) {
    auto& parent = square(scene, red);
    // A child with negative z is drawn behind its own parent.
    square(parent, green, -1);
    EXPECT_EQ(seenAt(10, 10), red);
    square(scene, blue);
    EXPECT_EQ(seenAt(10, 10), blue);
    // The z was 0 already; setting it again counts as a new arrival and lifts the parent over the
    // blue square.
    parent.setZOrder(0);
    EXPECT_EQ(seenAt(10, 10), red);
}

TEST_F(Drawing, OpacityReachesChildrenOnlyWhereItCascades) {
    auto& parent = square(scene, red);
    square(parent, green);
    parent.setOpacity(0);
    EXPECT_EQ(seenAt(10, 10), green);

    parent.setCascadeOpacity(true);
    // A fully transparent subtree gives no batches at all, rather than invisible ones.
    EXPECT_TRUE(app.engine().draw().batches.empty());
    // Half-opaque red leaves 128 over black, and half-opaque green over it halves that to 64.
    parent.setOpacity(128);
    EXPECT_NEAR(seenAt(10, 10).green, 128, 1);
    EXPECT_NEAR(seenAt(10, 10).red, 64, 1);
}

TEST_F(Drawing, ALayerStandsOnItsCornerButScalesAboutItsMiddle) {
    auto& layer = square(scene, red);
    layer.setPosition(100, 100);
    // The middle stays at 125, so a side of 100 runs from 75 to 175.
    layer.setScale(2);
    EXPECT_EQ(layer.boundingBox(), (Rect{{75, 75}, {100, 100}}));

    // A layer given no size takes the screen's.
    const auto& screen = scene.add<ColorLayer>({}, green);
    EXPECT_EQ(screen.boundingBox(), (Rect{{0, 0}, {200, 200}}));
    EXPECT_EQ(scene.add<Layer>({}).boundingBox(), screen.boundingBox());
}

TEST_F(Drawing, SpritesOfOneTextureShareADrawCall) {
    for (int i = 0; i < 10; ++i) {
        scene.add<Sprite>({.at = Vec2{i * 10, 50}}, "button.png");
        // Hidden squares between the sprites must not split the batch.
        square(scene, blue).setVisible(false);
    }
    ASSERT_EQ(app.engine().draw().batches.size(), 1);
    EXPECT_EQ(app.engine().draw().batches[0].quadCount, 10);
}

TEST_F(Drawing, TheLastSheetWinsAndReloadingALiveOneDecodesNothing) {
    writeSheet("first", green);
    writeSheet("second", blue);
    // Two pixels now make one unit, so the 20 x 10 frame measures 10 x 5.
    director().setContentScale(2);
    pictures().loadSheet("first.plist");
    pictures().loadSheet("second.plist");
    auto& card = scene.add<Sprite>({.at = Vec2{50, 50}}, "card");
    EXPECT_EQ(card.contentSize(), Size(10, 5));
    EXPECT_EQ(seenAt(50, 50), blue);

    // The sprite still holds the sheet's texture, so it survives the purge and the reload can
    // reuse it.
    pictures().purge();
    pictures().loadSheet("second.plist");
    card.setPicture("card");
    EXPECT_EQ(seenAt(50, 50), blue);
    // The first sheet's picture was never drawn and so never decoded; only the second one counts.
    EXPECT_EQ(pictures().decodeCount(), 1);

    card.setPicture("button.png");
    EXPECT_EQ(card.contentSize(), Size(20, 10));
}

TEST_F(Drawing, AFrameDrawnFinerThanTheOtherPicturesMeasuresLessWithAllItsPixels) {
    const auto frame = [](const char* name, const char* density) {
        return format("<key>%s</key><dict><key>frame</key><string>{{8,8},{20,10}}</string>%s</dict>", name,
                      density);
    };
    writeSheet("fine", green,
               frame("fine", "<key>density</key><real>2.5</real>") + frame("usual", "") +
                   frame("nonsense", "<key>density</key><real>-3</real>") +
                   frame("unreadable", "<key>density</key><string>fine</string>"));
    director().setContentScale(2);
    pictures().loadSheet("fine.plist");

    auto& fine = scene.add<Sprite>({.at = Vec2{50, 50}}, "fine");
    // The density multiplies the content scale: 20 x 10 pixels divided by 2 * 2.5 give 4 x 2.
    EXPECT_EQ(fine.contentSize(), Size(4, 2));
    EXPECT_EQ(scene.add<MenuItem>({}, "fine").contentSize(), Size(4, 2));
    // A negative or unreadable density counts as none.
    for (const char* usual : {"usual", "nonsense", "unreadable"})
        EXPECT_EQ(scene.add<Sprite>({}, usual).contentSize(), Size(10, 5)) << usual;

    // Drawn 40 x 20, with the frame's margin of two pixels around it.
    fine.setScale(10);
    // At ten times its size the frame spans 30 to 70 across and 40 to 60 up, so this point lies
    // just inside. Its margin of two pixels adds 2 / 5 * 10 = 4, which ends at 74 and 64, short of
    // the next two points.
    EXPECT_EQ(seenAt(69, 59), green);
    EXPECT_NE(seenAt(76, 50), green);
    EXPECT_NE(seenAt(50, 66), green);
}

TEST_F(Drawing, APictureDecodedAheadIsDecodedOnAWorkerBeforeItIsDrawnAndDrawnFromThosePixels) {
    for (const bool decodes : {true, false}) {
        SCOPED_TRACE(decodes ? "decoded" : "failed ahead");
        std::promise<std::thread::id> aheadOn;
        std::future<std::thread::id> ahead = aheadOn.get_future();
        std::vector<std::thread::id> madeOn;
        // This function makes the picture blue when it is drawn without decoded pixels, while the
        // worker makes it red, so the colour seen tells which pixels were used.
        const auto picture = std::make_shared<Texture>(Size{40, 40}, [&] {
            madeOn.push_back(std::this_thread::get_id());
            return halves(40, 40, blue, blue);
        });
        // An empty result stands for a failed decode. The promise can be set only once, so a
        // second run of this function would throw.
        ASSERT_TRUE(picture->decodeAhead([&]() -> std::optional<Image> {
            aheadOn.set_value(std::this_thread::get_id());
            return decodes ? std::optional(halves(40, 40, red, red)) : std::nullopt;
        }));
        // No frame is rendered before this wait, so only a worker can have fulfilled the promise.
        // The time limit turns a hang into a failure.
        ASSERT_EQ(ahead.wait_for(std::chrono::seconds(10)), std::future_status::ready)
            << "while nothing draws";
        EXPECT_NE(ahead.get(), std::this_thread::get_id());

        auto& sprite = scene.add<Sprite>({.at = Vec2{100, 100}}, SpriteFrame(picture));
        EXPECT_EQ(seenAt(100, 100), decodes ? red : blue);
        EXPECT_EQ(madeOn, decodes ? std::vector<std::thread::id>{}
                                  : std::vector<std::thread::id>{std::this_thread::get_id()})
            << "only a failed one is made again, where it is drawn";
        EXPECT_FALSE(picture->decodeAhead([] { return std::optional<Image>(); })) << "once";
        sprite.removeFromParent();
    }
}

TEST_F(Drawing, APictureFileDecodedAheadIsDecodedOnceAndADamagedOneIsDecodedAgainAndRecordedWhenDrawn) {
    writePicture("flag.png", 40, 80, red, blue);
    pictures().decodeAhead("flag.png");
    pictures().decodeAhead("flag.png");
    scene.add<Sprite>({.at = Vec2{100, 100}}, "flag.png");
    EXPECT_EQ(seenAt(100, 130), red);
    EXPECT_EQ(seenAt(100, 70), blue);
    pictures().decodeAhead("flag.png");
    EXPECT_EQ(pictures().decodeCount(), 1) << "once ahead, and neither again nor when drawn";

    // Its header is whole, so it is found, but its pixels break off.
    writePicture("whole.png", 40, 40, green, green);
    const std::string whole = contentOf(resources.path() + "/whole.png");
    // Half the file keeps the header that gives the size but not all the pixels.
    resources.write("cut.png", whole.substr(0, whole.size() / 2));
    pictures().decodeAhead("cut.png");
    scene.add<Sprite>({.at = Vec2{30, 30}}, "cut.png");
    EXPECT_EQ(seenAt(30, 30), colors::black);
    // One decode for the flag and two for the cut picture; the whole one is only read as bytes.
    EXPECT_EQ(pictures().decodeCount(), 3) << "ahead, and again when drawn";
    EXPECT_EQ(std::exchange(missingResources(), {}),
              std::set<std::string>{engine::files().locate("cut.png")});
}

TEST_F(Drawing, APictureLetGoWhileItDecodesAheadWaitsForItsWorker) {
    // Its size makes it likely that the worker is still decoding when the purge lets the picture
    // go.
    writePicture("large.png", 2000, 2000, red, blue);
    const std::int64_t before = Texture::liveBytes();
    for (int round = 0; round < 3; ++round) {
        pictures().decodeAhead("large.png");
        pictures().purge();
    }
    EXPECT_EQ(Texture::liveBytes(), before);
    // A purged picture is not remembered, so each round decodes it afresh.
    EXPECT_EQ(pictures().decodeCount(), 3);
}

TEST_F(Drawing, AFinePatternDrawnSmallBlendsEvenly) {
    Image stripes{240, 240};
    // The width is even, so even and odd pixels form upright stripes one pixel wide.
    for (int pixel = 0; pixel < 240 * 240; ++pixel) {
        const std::uint8_t level = pixel % 2 == 0 ? 0 : 200;
        stripes.pixels.insert(stripes.pixels.end(), {level, 40, level, 255});
    }
    // At this scale a screen pixel covers about 3.7 stripes. Each one must still show the average
    // of 0 and 200, which is 100, where sparse sampling would show bands.
    scene.add<Sprite>({.at = Vec2{100, 100}, .scale = 0.27f}, SpriteFrame(Texture::fromImage(stripes)));
    const Image seen = app.render(1);
    for (int x = 90; x < 110; ++x)
        EXPECT_EQ(seen.colorAt(x, 100), (Color{100, 40, 100}));
}

TEST_F(Drawing, ALineThinnerThanAPixelShowsEquallyWhereverItLiesAndAsFaintAsItIsThin) {
    for (const float thickness : {0.38f, 0.75f}) {
        auto& line = scene.add<ColorLayer>({}, colors::white, 255, Size{100, thickness});
        for (int tenth = 0; tenth < 10; ++tenth) {
            line.setPosition(20, 100 + 0.1f * static_cast<float>(tenth));
            const Image seen = app.render(1);
            // A line can straddle two rows, so the red of all nearby rows is summed: 0.38 thick
            // must give about 97 wherever it lies.
            int ink = 0;
            for (int y = 95; y < 106; ++y)
                ink += seen.colorAt(50, 199 - y).red;
            EXPECT_NEAR(ink, thickness * 255, 2) << thickness << " at " << line.y();
        }
        line.removeFromParent();
    }

    scene.add<ColorLayer>({.at = Vec2{20, 100}}, colors::white, 255, Size{0.5f, 40});
    EXPECT_NEAR(seenAt(20, 120).red, 128, 1) << "upright too";
}

TEST(Decoding, EveryKindOfPixelBecomesPremultipliedColour) {
    // Colours are stored multiplied by their alpha: at 51, a fifth of 255, a channel of 200
    // becomes 40, and a clear pixel becomes all zeros.
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"grey.png", {100, 100, 100, 255}},           {"grey-with-alpha.png", {40, 40, 40, 51}},
        {"16-bits.png", {10, 20, 30, 255}},           {"palette.png", {10, 20, 30, 255}},
        {"palette-with-alpha.png", {40, 20, 10, 51}}, {"palette-with-a-clear-entry.png", {0, 0, 0, 0}},
    };
    for (const auto& [name, pixel] : cases)
        EXPECT_EQ(loadImage(projectPath("tests/fixtures/pictures/") + name).value().pixels, pixel) << name;
}

TEST_F(Drawing, AProgressBarUncoversItsPicture) {
    auto& bar =
        scene.add<ProgressBar>({.anchor = anchors::bottomLeft}, "button.png", anchors::left, Vec2{1, 0});
    // The picture is 40 wide, so half of it ends at x 20, between the two points read below.
    bar.setPercentage(50);
    EXPECT_EQ(seenAt(18, 10), red);
    EXPECT_EQ(seenAt(22, 10), colors::black);
}

TEST_F(Drawing, MissingAndDamagedResourcesAreRecordedAndShowNothing) {
    resources.write("junk.png", "not a picture");
    resources.write("junk.plist", "<plist><dict>");
    scene.add<Sprite>({}, "absent.png");
    scene.add<Sprite>({}, "junk.png");
    pictures().loadSheet("junk.plist");
    // A key without a text comes back as itself and is recorded with the files.
    EXPECT_EQ(localized("absentKey"), "absentKey");
    EXPECT_EQ(seenAt(0, 0), colors::black);
    EXPECT_EQ(std::exchange(missingResources(), {}),
              (std::set<std::string>{"absent.png", "absentKey", "junk.plist", "junk.png"}));
}

TEST_F(Drawing, ALabelMeasuresTwiceWhatIsSeen) {
    // The box passed at construction is doubled, while setBox takes its numbers as they are.
    auto& label = scene.add<Label>({}, "Play", TextStyle{.size = 10, .box = {30, 10}});
    EXPECT_EQ(label.boundingBox().size, Size(60, 20));
    label.setBox({30, 10});
    EXPECT_EQ(label.boundingBox().size, Size(30, 10));

    // A height of 0 lets the label grow with its lines, wrapped at a width of 30.
    label.setBox({30, 0});
    const float oneLine = label.height();
    label.setText("Play the next deal");
    EXPECT_GE(label.height(), 3 * oneLine);
    label.setText("");
    EXPECT_EQ(label.height(), 0);
}

TEST_F(Drawing, AFontsFileNameGivesItsWeightAndSlant) {
    const auto inkOf = [&](const std::string& file) {
        return scene.add<Label>({}, "Tablebright", TextStyle{.font = "/system/fonts/" + file, .size = 20})
            .inkBounds();
    };
    const Rect medium = inkOf("Roboto-Medium.ttf");
    const Rect mediumItalic = inkOf("Roboto-MediumItalic.ttf");
    EXPECT_GT(inkOf("Roboto-Bold.ttf").size.width, medium.size.width);
    EXPECT_GT(inkOf("SEC-Bold.ttf").size.width, medium.size.width);
    // Equal ink under another family name shows that the weight decides, not the family.
    EXPECT_EQ(inkOf("SEC-Medium.ttf"), medium);
    EXPECT_NE(mediumItalic, medium);
    // SemiBold is drawn like Medium, and must not be taken for Bold because its name contains that
    // word.
    EXPECT_EQ(inkOf("SourceSansPro-SemiBoldItalic.ttf"), mediumItalic);
    EXPECT_NE(inkOf("SourceSansPro-BoldItalic.ttf"), mediumItalic);
}

TEST_F(Drawing, TextShrinksIntoItsBoxInEveryScript) {
    const TextStyle style{.size = 30, .box = {20, 8}, .align = Align::Center, .shrink = true};
    for (const char* text : {"Einstellungen", "one two three four", "الإعدادات العامة", "每日挑战和活动"}) {
        const auto& label = scene.add<Label>({}, text, style);
        const Rect ink = label.inkBounds();
        // Without a lower bound, text shrunk to almost nothing would pass the checks below.
        EXPECT_GT(ink.size.width, label.width() / 2) << text;
        EXPECT_NEAR(ink.center().x, label.center().x, 3) << text;
        EXPECT_LE(ink.size.width, label.width() + 6) << text;
        EXPECT_LE(ink.size.height, label.height() + 6) << text;
    }
}

TEST_F(Drawing, ALineWidthNarrowerThanTheBoxHoldsTheTextWhereTheBoxAlignsIt) {
    const struct {
        const char* text;
        Align align;
        float middle;
    } cases[]{{"Einstellungen", Align::Left, 40},
              {"Einstellungen", Align::Center, 80},
              {"Einstellungen", Align::Right, 120},
              {"الإعدادات", Align::Right, 120}};
    for (const auto& [text, align, middle] : cases) {
        SCOPED_TRACE(text);
        auto& label = scene.add<Label>(
            {}, text, TextStyle{.size = 10, .box = {40, 10}, .align = align, .shrink = true});
        label.setMaxLineWidth(80);
        const Rect ink = label.inkBounds();
        EXPECT_LE(ink.size.width, 80 + 6);
        EXPECT_NEAR(ink.center().x, middle, 3) << "the line stands in the box as it is aligned";
    }

    // Without a box the limit wraps the text instead of shrinking it, and the lines are centred in
    // the label's own width.
    auto& unboxed = scene.add<Label>({}, "one two three four", TextStyle{.size = 10, .align = Align::Center});
    const float oneLine = unboxed.height();
    unboxed.setMaxLineWidth(60);
    EXPECT_LE(unboxed.width(), 60);
    EXPECT_GE(unboxed.height(), 2 * oneLine);
    EXPECT_NEAR(unboxed.inkBounds().center().x, unboxed.width() / 2, 3);
}

TEST_F(Drawing, TextIsDrawnInItsColourWhereItIsAligned) {
    // The doubled box fills the screen, so the glyph belongs in the lower right corner and the
    // opposite corner stays empty.
    scene.add<Label>({.at = Vec2{100, 100}}, "■",
                     TextStyle{.size = 60,
                               .box = {100, 100},
                               .align = Align::Right,
                               .verticalAlign = VerticalAlign::Bottom,
                               .color = green});
    EXPECT_EQ(seenAt(180, 32), green);
    EXPECT_EQ(seenAt(20, 168), colors::black);
}

} // namespace
} // namespace tablebright::test
