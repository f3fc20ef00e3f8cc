/*
 * Turns a JSON node file into a flat list of parts with their settings and sorted keys. One table
 * of properties drives both the fixed settings and the keyed tracks, so each entry is read,
 * counted and applied in the same way. Every helper throws on a wrong type or number, and
 * readPlan() alone catches it, notes the file as missing and gives an empty plan. Plans, the empty
 * ones too, are kept in the cache of the assets, so a file is read once.
 */
#include "engine/assets/node_plan.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/assets/assets.h"

namespace engine {
namespace {

using Json = rapidjson::Value;
using Numbers = NodePlan::Numbers;

// Bounds the recursion of readPart(), which takes one call per level: depths 0 to 63 are accepted.
constexpr int kDeepestNesting = 64;
// Small enough that rounding to an int cannot overflow.
constexpr double kLargestNumber = 1e7;

int whole(float number) { return static_cast<int>(std::lround(number)); }

// Clamped while still an int: 300 gives 255, where narrowing first would give 44.
std::uint8_t channel(float number) { return std::clamp(whole(number), 0, 255); }

// Settings and tracks are applied in this order. A count may be at most 3, the size of Numbers,
// and the functions capture nothing, so that plain pointers can hold them.
constexpr NodePlan::Property kProperties[] = {
    {"position", 2, false,
     [](Node& node, const Numbers& n) {
         node.setPosition({n[0], n[1]});
     }},
    {"anchor", 2, false,
     [](Node& node, const Numbers& n) {
         node.setAnchor({n[0], n[1]});
     }},
    {"scale", 2, false,
     [](Node& node, const Numbers& n) {
         node.setScale({n[0], n[1]});
     }},
    {"rotation", 1, false, [](Node& node, const Numbers& n) { node.setRotation(n[0]); }},
    {"opacity", 1, false, [](Node& node, const Numbers& n) { node.setOpacity(whole(n[0])); }},
    {"color", 3, false,
     [](Node& node, const Numbers& n) {
         node.setColor({channel(n[0]), channel(n[1]), channel(n[2])});
     }},
    {"visible", 1, true, [](Node& node, const Numbers& n) { node.setVisible(n[0] != 0); }},
    {"tag", 1, true, [](Node& node, const Numbers& n) { node.setTag(whole(n[0])); }},
    {"z", 1, true, [](Node& node, const Numbers& n) { node.setZ(whole(n[0])); }},
};

// Thrown at anything that is not as the format has it; the whole file is then refused.
struct Fault {};

void require(bool holds) {
    if (!holds) throw Fault{};
}

// Null means the field is absent. A field written as JSON null does come back, and then fails the
// type check of whoever reads it.
const Json* field(const Json& object, const char* name) {
    require(object.IsObject());
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

// Views the document's own memory, so it must not outlive the document.
std::span<const Json> list(const Json* value) {
    if (!value) return {};
    require(value->IsArray());
    return {value->Begin(), value->Size()};
}

std::string text(const Json* value) {
    if (!value) return {};
    require(value->IsString());
    return value->GetString();
}

float number(const Json& value) {
    // Lets "visible" be written as true or false, which become 1 and 0.
    if (value.IsBool()) return value.GetBool();
    require(value.IsNumber() && std::abs(value.GetDouble()) <= kLargestNumber);
    return value.GetFloat();
}

Numbers numbers(std::span<const Json> values, std::size_t count) {
    // Must come before the copying, as a longer list would run past the array. Numbers beyond
    // `count` stay 0.
    require(values.size() == count);
    Numbers read{};
    std::ranges::transform(values, read.begin(), number);
    return read;
}

// Each key is a list of its frame and what `readValue` takes.
template <class Value>
std::vector<NodePlan::Key<Value>> readKeys(const Json* rows, auto readValue) {
    std::vector<NodePlan::Key<Value>> keys;
    for (const Json& row : list(rows)) {
        const auto entries = list(&row);
        // A frame and at least one value, so both the first entry and the rest below exist: [12,
        // 0.5, 1] is frame 12 with the values 0.5 and 1.
        require(entries.size() >= 2);
        keys.push_back({number(entries[0]), readValue(entries.subspan(1))});
    }
    // The player searches by halves and needs the order. Being stable, the sort leaves keys of the
    // same frame as written, and the last of them wins.
    std::ranges::stable_sort(keys, {}, &NodePlan::Key<Value>::frame);
    return keys;
}

void readTracks(const Json& tracks, NodePlan::Part& part) {
    for (const NodePlan::Property& property : kProperties) {
        auto keys =
            readKeys<Numbers>(field(tracks, property.name), [&](auto row) { return numbers(row, property.count); });
        // A track without keys is left out, since looking up a key needs at least one.
        if (!keys.empty()) part.tracks.push_back({&property, std::move(keys)});
    }
    part.pictures = readKeys<std::string>(field(tracks, "picture"), [](auto row) { return text(&row[0]); });
}

void readPart(const Json& node, std::size_t parent, int depth, NodePlan& plan) {
    require(depth < kDeepestNesting);
    NodePlan::Part part{parent, text(field(node, "name")), text(field(node, "picture"))};
    if (text(field(node, "blend")) == "add") part.blend = Blend::Add;
    for (const NodePlan::Property& property : kProperties) {
        const Json* value = field(node, property.name);
        if (!value) continue;
        // A lone value is taken as a list of one: "opacity": 128 and "opacity": [128] read the
        // same.
        part.settings.emplace_back(&property,
                                   numbers(value->IsArray() ? list(value) : std::span(value, 1), property.count));
    }
    if (const Json* tracks = field(node, "keys")) readTracks(*tracks, part);

    // Children refer to their parent by index, as the vector may move its parts while they are
    // added. Adding the part before its children puts every parent first.
    const std::size_t index = plan.parts.size();
    plan.parts.push_back(std::move(part));
    for (const Json& child : list(field(node, "children"))) readPart(child, index, depth + 1, plan);
}

NodePlan readPlan(std::string_view path) try {
    // A missing file becomes the empty text, which fails to parse and so ends like a faulty one.
    const std::string json = assets().read(path).value_or("");
    rapidjson::Document file;
    // The iterative parser does not recurse, so deep nesting cannot exhaust the stack before
    // readPart() gets to check the depth.
    require(!file.Parse<rapidjson::kParseIterativeFlag>(json.c_str()).HasParseError());

    NodePlan plan;
    // A negative count is taken as 0.
    if (const Json* frames = field(file, "frames")) plan.frames = std::max(whole(number(*frames)), 0);
    if (const Json* clips = field(file, "clips")) {
        require(clips->IsObject());
        for (const auto& clip : clips->GetObject()) {
            const Numbers ends = numbers(list(&clip.value), 2);
            plan.clips[text(&clip.name)] = {whole(ends[0]), whole(ends[1])};
        }
    }
    if (const Json* root = field(file, "root")) readPart(*root, 0, 0, plan);
    return plan;
} catch (Fault) {
    assets().noteMissing(path);
    return {};
}

}  // namespace

// The reference stays good while other plans are added, as a map does not move its entries;
// running timelines hold on to it.
const NodePlan& NodePlan::named(std::string_view path) {
    auto& plans = assets().cache<std::map<std::string, NodePlan, std::less<>>>();
    const auto known = plans.find(path);
    return (known != plans.end() ? known : plans.emplace(path, readPlan(path)).first)->second;
}

}  // namespace engine
