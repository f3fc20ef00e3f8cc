// The game's one front end for sound: effects through the host's pool, music and story voices through the engine.
#pragma once

#include <array>
#include <string_view>

#include "engine/audio/audio_device.h"

// The numbers are those of the host's pool.
enum class Sound {
    None = -1,
    Button = 0,  // close, cancel and other plain buttons
    Click = 1,
    TakeFood = 2,
    AddFood = 3,
    Refused = 4,
    FirstCombo = 5,
    SecondCombo = 6,
    ThirdCombo = 7,
    Pour = 8,
    Poured = 9,
    Repair = 10,
    Burnt = 11,
    Scorch = 12,
    Ripe = 13,
    Sizzle = 14,
    Open = 15,
    Ready = 16,
    CoinsAdded = 17,
    CoinsMoved = 18,
    Whoosh = 19,
    OrderShown = 20,
    Lost = 21,
    Won = 22,
    DishOrdered = 23,
    OrderDone = 24,
    Chop = 25,
    NextLine = 26,
    Highlight = 27,
    Trash = 28,
    Boil = 29,
};

enum class Tune { Map = 0, EarlyRestaurants = 1, Cutscene = 2, MiddleRestaurants = 3, LateRestaurants = 4 };

inline constexpr std::array<std::string_view, 5> BGM_PATH = {"Bgm_Map", "Bgm_Game", "Bgm_Cg", "Bgm_Game2", "Bgm_Game3"};

namespace ZpAudio {

// These four are silent while the sound switch is off.
void playEffect(Sound sound);
void playFanfare();  // for rewards, purchases and upgrades: number 0 of the pool's set 0
void playPeopleEffect(int guestKind, int mood);
engine::EffectId playStoryEffect(int story, int line);  // engine::kNoEffect when no voice plays

// These reach the story voices only, not the host's pool.
void stopEffect(engine::EffectId effect);
void stopAllEffect();

void playBGM(Tune tune);  // loops in place of the music that plays; nothing at a music volume of 0
// After the music setting has changed: starts the fitting tune if none is playing.
void PlaySettingMusic(bool inLevel);
void stopBGM();
void pauseBGM();
void resumeBGM();

void SetBGMVolume(int percent);
void SetSoundVolume(int percent);

}  // namespace ZpAudio
