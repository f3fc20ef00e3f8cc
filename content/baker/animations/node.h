// A node of an animation, and the JSON that the engine loads it from.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace baker {

struct AnimatedNode {
    // Both hold JSON text: a whole value, and what follows the frame number in a key.
    std::map<std::string, std::string> fields;
    std::map<std::string, std::map<int, std::string>> keys;
    std::vector<AnimatedNode> children;

    std::string json() const;
};

std::string jsonString(const std::string& text);
// The items with commas between them.
std::string listed(const std::vector<std::string>& items);

}  // namespace baker
