/*
 * Checks which effects, tunes and voices are passed on as the sound and music settings change. The
 * tests write to the globals PublicDataBase and DataSceneInfo before they call the play functions,
 * then read the result from the host's call list or the audio device.
 */
#include "engine/audio/audio.h"
#include "tests/ui/ui_fixture.h"

using namespace ZpAudio;
using Sounds = BareUiFixture;

TEST_F(Sounds, EffectsGoToTheHostBySetAndNumberWhileSoundIsOn) {
    for (bool on : {true, false}) {
        PublicDataBase.SoundOn = on;
        playFanfare();
        playEffect(Sound::Trash);
        playPeopleEffect(4, 1);
    }
    // The pass with SoundOn false must add nothing, so all three entries come from the first pass.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].numbers, (std::array{0, 0, 0}));
    EXPECT_EQ(calls[1].numbers, (std::array{1, 28, 0}));
    EXPECT_EQ(calls[2].numbers, (std::array{2, 4, 1}));

    SetSoundVolume(40);
    EXPECT_EQ(calls.back().numbers[0], 40);
    EXPECT_FLOAT_EQ(audio().effectVolume(), 0.4f);
}

TEST_F(Sounds, MusicSwitchedOnAgainPlaysTheTuneOfThePlace) {
    for (std::string_view name : BGM_PATH) writeAsset(fill("sfx/BGM/%s.mp3", name), "");
    PublicDataBase.MusicVolume = 0;
    playBGM(Tune::Map);
    EXPECT_TRUE(audioDevice.music.empty());

    PublicDataBase.MusicVolume = 1;
    DataSceneInfo.CurSceneId = 14;
    PlaySettingMusic(true);
    PlaySettingMusic(false);
    EXPECT_EQ(audioDevice.music.stem(), "Bgm_Game2");
    stopBGM();
    // CurSceneId is still 14, yet after stopBGM this call must start Bgm_Map, not Bgm_Game2.
    PlaySettingMusic(false);
    EXPECT_EQ(audioDevice.music.stem(), "Bgm_Map");
}

TEST_F(Sounds, AVoicePlaysWhereThereIsOneAndAPauseEndsIt) {
    for (int line : {1, 2}) writeAsset(fill("sfx/StorySound/Story_7_%d.mp3", line), "");
    EXPECT_EQ(playStoryEffect(7, 1), kNoEffect);
    // Story 8 has no files, and asking for it must not add to the missing list.
    EXPECT_EQ(playStoryEffect(8, 0), kNoEffect);
    EXPECT_TRUE(assets().missing().files.empty());
    EXPECT_TRUE(audioDevice.isEffectPlaying(playStoryEffect(7, 2)));
    GameControl::PauseNodeFunc();
    EXPECT_TRUE(audioDevice.playing.empty());
}
