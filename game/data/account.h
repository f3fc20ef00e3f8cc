// Who is playing: the user id of the cloud save, and the account text by which the host limits play time.
#pragma once

#include <string>
#include <string_view>

namespace GameControl {

// Replaces a stored user id that holds a "/" by its MD5 digest.
void BoolNameViolator();
void BoolNameViolatorSea();  // the same for a "." too

}  // namespace GameControl

namespace Account {

// False for "null", the value of an absent id, and for an empty one: neither names a player on the game server.
bool hasUserId(std::string_view id);

// The stored account text, else the user id, else a new text. An empty one counts as none.
std::string IosAntiInfo();
// Makes, stores and returns a new account text.
std::string IosRandAntiText();

}  // namespace Account
