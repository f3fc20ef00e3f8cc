/*
 * Writes a tree of nodes as compact JSON, each node turning its children into text before itself.
 * Values are inserted as they stand, so whoever fills a node must supply valid JSON, using
 * jsonString for texts.
 */
#include "content/baker/animations/node.h"

#include <fmt/core.h>

#include "content/baker/pictures/words.h"

namespace baker {

std::string jsonString(const std::string& text) {
    // Backslashes are doubled first; the other way round, those put before the quotes would be
    // doubled too.
    return '"' + replacedAll(replacedAll(text, "\\", "\\\\"), "\"", "\\\"") + '"';
}

std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
    return text;
}

std::string AnimatedNode::json() const {
    std::vector<std::string> members, tracks, nodes;
    for (const auto& [name, value] : fields) members.push_back(fmt::format("\"{}\":{}", name, value));
    for (const auto& [name, track] : keys) {
        std::vector<std::string> frames;
        // A value of "0.5,2" at frame 10 becomes [10,0.5,2].
        for (const auto& [frame, value] : track) frames.push_back(fmt::format("[{},{}]", frame, value));
        tracks.push_back(fmt::format("\"{}\":[{}]", name, listed(frames)));
    }
    for (const AnimatedNode& child : children) nodes.push_back(child.json());
    if (!tracks.empty()) members.push_back("\"keys\":{" + listed(tracks) + "}");
    if (!nodes.empty()) members.push_back("\"children\":[" + listed(nodes) + "]");
    return "{" + listed(members) + "}";
}

}  // namespace baker
