// What a node file says, read once and kept. The file is JSON, and every field is optional:
//
//     {"frames": 60, "clips": {"boil": [0, 59]}, "root": NODE}
//     NODE: {"name", "tag", "picture", "position": [x, y], "anchor": [x, y], "scale": [x, y], "rotation", "opacity",
//            "color": [r, g, b], "visible", "z", "blend": "add", "children": [NODE...],
//            "keys": {"position": [[frame, x, y]...], "scale", "rotation", "opacity", "color", "visible", "picture"}}
//
// Between two keys numbers change linearly; visibility and pictures change at the key.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/blend.h"
#include "engine/scene/node.h"

namespace engine {

struct NodePlan {
    using Numbers = std::array<float, 3>;

    // Something about a node that numbers set.
    struct Property {
        const char* name;
        std::size_t count;
        bool steps;
        void (*set)(Node&, const Numbers&);
    };
    template <class Value>
    struct Key {
        float frame;
        Value value;
    };
    struct Track {
        const Property* property;
        std::vector<Key<Numbers>> keys;  // in order, and at least one
    };
    struct Part {
        std::size_t parent = 0;
        std::string name, picture;
        Blend blend = Blend::Normal;
        std::vector<std::pair<const Property*, Numbers>> settings;
        std::vector<Track> tracks;
        std::vector<Key<std::string>> pictures;
    };
    struct Clip {
        int first, last;
    };

    // A missing or faulty file gives a plan without parts.
    static const NodePlan& named(std::string_view path);

    int frames = 0;
    std::map<std::string, Clip, std::less<>> clips;
    std::vector<Part> parts;  // the root first, and each parent before its children
};

}  // namespace engine
