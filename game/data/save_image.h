// The save as a text for the cloud. The upload image is the value lines of the store's own file, read at start-up
// and kept current from the journal of writes; a downloaded text holds lines of the same form.
#pragma once

#include <string>
#include <string_view>

#include "data/save_keys.h"

// What `DataGameSave.SaveImage` holds when the store's file was of no use. Nothing may be uploaded then.
inline constexpr std::string_view kNoSaveImage = "DataNull";

namespace GameControl {

// The path of the store's own file.
std::string GetChanneAndroidSavaData();
// Cuts the upload image from that file and empties the journal.
void AndroidDataRead();
// What lies strictly between the first `start` and the first `end` behind it; empty when either is missing.
std::string FindFuncName(std::string_view text, std::string_view start, std::string_view end);

// Journal one write under its expanded key. The setters of the store do this themselves.
void AddInitData(std::string_view key, int value);
void AddBoolData(std::string_view key, bool value);
// Merges the journal into the image and empties it. Does nothing without an image.
void ClearAndroidData();

}  // namespace GameControl

namespace AdAndAnalysis {

// Writes the int and bool entries of a downloaded text into the store, but not into the global records, in one group,
// and says whether it did. The text is refused whole, and nothing written, unless its map holds only keys of the game,
// each once, with values of their types and within their ranges (`save_key_list.h`).
bool DownSaveData(std::string_view text);
// Whether `DownSaveData` would take the text; logs why not.
bool CanDownSaveData(std::string_view text);
// The text's progress counter, 0 when it has none.
int FindServerDataId(std::string_view text);
// The text's int under `key`, -1 when it has none.
int FindServerNameDataId(std::string_view text, const SaveKey::Int<>& key);

}  // namespace AdAndAnalysis
