/*
 * Checks how volumes combine and what playing gives without a sound card, then plays a real file
 * through an opened card.
 */
#include "engine/TestPictures.h"
#include "engine/audio/AudioPlayer.h"
#include "harness/Paths.h"

namespace tablebright::test {
namespace {

using Audio = WithPictures;

TEST_F(Audio, TheVolumeFactorScalesPlayingSounds) {
    resources.write("loop.mp3", "");
    const int id = audio().play("loop.mp3", true, 0.5f);
    audio().setVolumeFactor(0.5f);
    EXPECT_FLOAT_EQ(app.sounds()[0].volume, 0.25f);
    audio().setVolume(id, 0.8f);
    // No sound has this id, so the one playing must keep its volume.
    audio().setVolume(id + 1, 0);
    EXPECT_FLOAT_EQ(app.sounds()[0].volume, 0.4f);
    // The factor is capped at 1: the sound gets 0.8, not 1.36.
    audio().setVolumeFactor(1.7f);
    EXPECT_FLOAT_EQ(app.sounds()[0].volume, 0.8f);
}

TEST_F(Audio, WithoutASoundCardTheGameIsSilent) {
    resources.write("click.mp3", "");
    EXPECT_EQ(AudioPlayer(nullptr).play("click.mp3", false, 1), AudioPlayer::noSound);
}

TEST_F(Audio, TheMixerPlaysRealFilesAndRefusesOthers) {
    // SDL reads the driver's name when audio opens, so this comes first; the dummy driver needs no
    // sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto card = openSoundCard();
    ASSERT_TRUE(card);
    const auto voice = card->play(projectPath("build/resources/Sounds/Sounds_Android/Button.mp3"), true, 1);
    ASSERT_TRUE(voice);
    EXPECT_TRUE(card->isPlaying(*voice));
    card->stop(*voice);
    EXPECT_FALSE(card->isPlaying(*voice));

    EXPECT_FALSE(card->play(resources.write("junk.mp3", "junk"), false, 1));
    // Erasing returns 1 only if the refused file was recorded.
    EXPECT_EQ(missingResources().erase(resources.path() + "/junk.mp3"), 1);
}

} // namespace
} // namespace tablebright::test
