/*
 * Turns shared game state into mood: the current tune's number is cast to a Tune and played, and
 * NightFlag picks one of two backdrops, placed at depth 0.
 */
#include "ui/ambience.h"

#include "data/player_records.h"
#include "data/queries.h"
#include "ui/pictures.h"
#include "ui/sound.h"

void GameControl::PlayNowMusic() { ZpAudio::playBGM(static_cast<Tune>(GetNowMusic())); }

void DataLevelRead::AddDayNightScene(Node* parent) {
    const auto picture = DataServerData.NightFlag ? "SceneHome/UI_Scene_Adron/Background/Night.png"
                                                  : "SceneHome/UI_Scene_Adron/Background/Day.png";
    GameControl::CreateSprite(picture, parent, 0, {920, 490});
}
