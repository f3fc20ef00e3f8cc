// The game's side of the bridge: what screens ask of the host, and what the host's answers do.
// The host answers on the frame loop's thread. Videos are in rewarded_videos.h, sounds in sound_pool.h.
#pragma once

#include <string_view>

#include "bridge/host.h"

// The host's answers to the start button's login.
enum class LoginAnswer { Refused = 0, Accepted = 1, Adult = 3 };

namespace AdAndAnalysis {

// The generic message. The two that ask for a login put up the wait overlay first.
void ChanneLoginGame(Java_Type_Enum kind, std::string_view text = "Null");
void AnalyticsRegisterExitSend(int code);
// Both open the game's page in the store: to rate it, and to update it.
void CommentGoodGame();
void CommentShopGoUpdata();

// A `LoginAnswer`; any other number does nothing.
void ChanneLoginReturn(int answer);
// Stores the host's message and shows it as a hint `kHostMessageDelay` later.
inline constexpr double kHostMessageDelay = 1;
void ChanneLoginReturnString(std::string_view message);
// The user id for the cloud save.
void SaveReturnUseIdString(std::string_view id);
void SetGameTimeLimitKind(int kind);

}  // namespace AdAndAnalysis
