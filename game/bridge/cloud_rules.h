// What the game server's answer to a read means, and which of two copies of the save may replace the other.
#pragma once

#include <string_view>

#include "engine/net/http.h"

// What the server holds for a user id. An answer that is unknown or cut short counts as a failed request.
enum class ServerCopy { RequestFailed, None, Present };
ServerCopy serverCopyIn(const engine::HttpResponse& answer);

// How far the player has come in one copy of the save.
struct SaveProgress {
    static constexpr int kAbsent = -1;

    int counter = 0;  // rises with every step of progress
    int restaurant = kAbsent;
    int level = kAbsent;
};
SaveProgress progressIn(std::string_view saveText);

// Whether the local campaign is known to be at least as far on as the server's.
bool campaignAsFar(const SaveProgress& local, const SaveProgress& server);

// False for an empty id, which every player without one would share, and for one that could break out of its
// element in a request.
bool usableUserId(std::string_view id);
