// Where the game's three servers are. The host says so at launch; there are no defaults.
#pragma once

#include <string>

// With an empty address a request fails at once, and nothing leaves the machine.
struct ServerAddresses {
    std::string game;        // cloud save
    std::string statistics;  // level results
    std::string info;        // the host of "GameInfo.txt"
};

extern ServerAddresses Servers;

namespace GameControl {

inline const std::string& GetHttpGameDataPath() { return Servers.game; }

}  // namespace GameControl
