/*
 * Forwards each service to the game's sound or save helpers and keeps no state of its own, so what
 * is set here, such as the ignored version, is read back from the save.
 */
#include "bridge/spare_services.h"

#include "data/save_image.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "ui/sound.h"

namespace AdAndAnalysis {

void PauseResumeGameBGM(bool pause) { pause ? ZpAudio::pauseBGM() : ZpAudio::resumeBGM(); }
void SetAntiTrue() { GameControl::SetBoolDataInfoValue(SaveKey::kAdultAccount, true); }
void saveIgoreVersion(std::string_view version) { GameControl::SetStringValue(SaveKey::kIgnoredVersion, version); }
std::string getIgoreVersion() { return GameControl::GetStringValue(SaveKey::kIgnoredVersion, ""); }
std::string SaveDataLocation() { return GameControl::GetChanneAndroidSavaData(); }

}  // namespace AdAndAnalysis
