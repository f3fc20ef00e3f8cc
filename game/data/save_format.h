// What the start-up scene does to the save before it is loaded: first values, and the way up from older formats.
#pragma once

namespace SaveFormat {

inline constexpr int kCurrentVersion = 17;
inline constexpr int kNewestNotice = 52;  // the number of the notes on what is new

// Gives a new save its first values, takes the language from the save, and sets the what's-new and version flags.
// The caller then asks for the remote info file.
void UpVersionsInitData();
// Brings a save of an older format to the current one.
void InitVerSionsData();

}  // namespace SaveFormat
