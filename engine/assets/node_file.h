// Node files: a tree of pictures, and a timeline of 60 frames a second that animates it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// The root of a loaded tree. A missing or faulty file gives a root with nothing in it.
class NodeTree : public Node {
public:
    explicit NodeTree(std::string_view path);

    const std::string& file() const { return file_; }
    const std::string& clip() const { return clip_; }  // the one last played by name

private:
    friend struct Timeline;

    std::string file_, clip_;
    std::vector<Handle<Node>> parts_;  // in the order of the file; the game may have removed any of them
};

// Which part of a file's timeline to play, and how: all of it, unless a clip or frames are named.
struct Timeline {
    struct Frames {
        int first, last;
        std::optional<int> enterAt;  // the frame that the first round starts from
    };

    std::string_view clip;  // an unknown name is ignored
    std::optional<Frames> frames;
    bool loop = false;
    float speed = 1;

    // Runs as an action of `root`, a tree loaded from the same file. The first frame applies at once, the last holds.
    void play(Node& root, std::string_view path) const;
};

int timelineFrames(std::string_view path);

}  // namespace engine
