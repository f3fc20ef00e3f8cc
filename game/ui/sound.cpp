/*
 * Sends short effects by number to the host's pool, and plays music and story voices as files
 * through the engine. The sound switch and the music volume are tested as playback starts, so a
 * change of setting does not reach through these tests to what already plays.
 */
#include "ui/sound.h"

#include "bridge/sound_pool.h"
#include "data/player_records.h"
#include "data/queries.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/base/fill.h"

using engine::audio;

namespace {

void playFromPool(SoundSet set, int number, int flag = 0) {
    if (PublicDataBase.SoundOn) AdAndAnalysis::AndSoundPlayId(set, number, flag);
}

bool isUnspoken(int story, int line) { return story == 7 && (line == 1 || line == 3); }

}  // namespace

namespace ZpAudio {

void playEffect(Sound sound) {
    if (sound != Sound::None) playFromPool(SoundSet::Effects, toInt(sound));
}

void playFanfare() { playFromPool(SoundSet::Rewards, 0); }

void playPeopleEffect(int guestKind, int mood) { playFromPool(SoundSet::GuestVoices, guestKind, mood); }

engine::EffectId playStoryEffect(int story, int line) {
    if (!PublicDataBase.SoundOn || isUnspoken(story, line)) return engine::kNoEffect;
    // A pack need not have voices, so an absent one is not noted as missing.
    const std::string voice = engine::fill("sfx/StorySound/Story_%d_%d.mp3", story, line);
    return engine::assets().exists(voice) ? audio().playEffect(voice) : engine::kNoEffect;
}

void stopEffect(engine::EffectId effect) { audio().stopEffect(effect); }

void stopAllEffect() { audio().stopAllEffects(); }

void playBGM(Tune tune) {
    if (PublicDataBase.MusicVolume > 0) audio().playMusic(engine::fill("sfx/BGM/%s.mp3", BGM_PATH[toInt(tune)]));
}

// A tune that still plays is left alone rather than restarted. `playBGM` reads the stored volume,
// so store the new setting before calling this.
void PlaySettingMusic(bool inLevel) {
    if (!audio().isMusicPlaying()) playBGM(inLevel ? Tune{GameControl::GetNowMusic()} : Tune::Map);
}

void stopBGM() { audio().stopMusic(); }

void pauseBGM() { audio().pauseMusic(); }

void resumeBGM() { audio().resumeMusic(); }

void SetBGMVolume(int percent) { audio().setMusicVolume(percent / 100.0f); }

// Voices and pooled effects have separate outputs, so both need the volume: at 50 the engine gets
// 0.5 and the host 50.
void SetSoundVolume(int percent) {
    audio().setEffectVolume(percent / 100.0f);
    AdAndAnalysis::SetAndroidSoundValue(percent);
}

}  // namespace ZpAudio
