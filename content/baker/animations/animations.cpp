/*
 * Turns the entries of *.animations sources into JSON node files and adds them to the plan. A
 * "pictures" entry sets the folder for the entries after it in the same source; any other is
 * spread into its family, and each member is baked with its own scope. For a member, the lines are
 * first read into a script of clips and rows on one timeline. Then the layers of each row become
 * nodes, and those that belong to a clip are hidden outside its frames.
 */
#include "content/baker/animations/animations.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/baker/animations/layers.h"
#include "content/baker/pictures/entries.h"

namespace baker {
namespace {

// The usual length is for an entry that has neither clips nor a "frames" setting.
constexpr int kUsualLength = 60, kMostFrames = 100'000;
constexpr std::string_view kUsualClip = "animation0";

// A line of layers, with the clip that it belongs to.
struct Row {
    Line line;
    std::string layers;
    // Empty for the rows ahead of the first clip line; their layers belong to the whole timeline.
    std::optional<Span> span;
    std::string clip;
    bool opensClip = false;  // the line is the clip's own
};

struct Script {
    std::map<std::string, Span> clips;
    std::vector<Row> rows;
    // Frames count from 0, so this is one more than the last frame.
    int frames = 0;
};

int framesOf(const Line& line, std::string_view word) {
    const int frames = line.integer(word);
    if (frames > kMostFrames) line.fail("the timeline is too long");
    return frames;
}

// "30" follows on from the clips before it; "10-40" says where it lies.
Span spanOf(const Line& line, const std::string& word, int start) {
    // Both ends belong to the clip: with `start` at 30, "30" gives frames 30 to 59, and "10-40"
    // gives 10 to 40 whatever `start` is.
    const auto ends = split(word, '-');
    const Span span = ends.size() == 2 ? Span{framesOf(line, ends[0]), framesOf(line, ends[1])}
                                       : Span{start, start + framesOf(line, word) - 1};
    if (span.last < span.first) line.fail("a clip needs at least one frame");
    return span;
}

bool hasLayers(const Row& row) { return !trimmed(row.layers).empty(); }

// Refuses an entry whose layers are gone, as where a file that was cut short breaks off (an empty one says "node"),
// and a timeline shorter than the clips that it holds.
void requireWhole(const Entry& entry, const Script& script, int declaredFrames) {
    if (std::ranges::none_of(script.rows, hasLayers)) entry.line.fail("the animation has no layers");
    for (const Row& row : script.rows) {
        // A row that opens a clip has a span, so it can be read here. Zero declared frames means
        // that none were declared; with frames=40 a clip may end at 39 at the latest.
        if (row.opensClip && declaredFrames > 0 && row.span->last >= declaredFrames) {
            row.line.fail(fmt::format("the clip {} ends at frame {}, past the {} frames of the timeline", row.clip,
                                      row.span->last, declaredFrames));
        }
    }
}

Script scriptOf(const Entry& entry, const Scope& scope) {
    // The first row is what stands on the entry's own line, outside any clip.
    Script script{.rows = {{entry.line, expanded(entry.body, scope)}}};
    std::optional<Span> current;
    std::string clip;
    for (const Line& line : entry.more) {
        // Expanded before it is tested, so that a clip's name and length may depend on the member
        // of the family too.
        std::string text = blaming(line, [&] { return expanded(line.text, scope); });
        const bool opensClip = text.starts_with("clip ");
        if (opensClip) {
            const auto [head, body] = blaming(line, [&] { return headAndBody(text); });
            if (head.size() != 3) line.fail("expected \"clip NAME LENGTH\" or \"clip NAME FIRST-LAST\"");
            // A clip given by length starts after the furthest frame so far: behind "10-40" it
            // starts at 41, even if a shorter clip was written in between.
            current = spanOf(line, head[2], script.frames);
            if (!script.clips.emplace(head[1], *current).second) line.fail("there already is a clip " + head[1]);
            clip = head[1];
            script.frames = std::max(script.frames, current->last + 1);
            text = body;
        }
        // Lines after a clip line keep its span and name until the next clip line.
        script.rows.push_back({line, text, current, clip, opensClip});
    }
    int declared = 0;
    for (size_t i = 1; i < entry.head.size(); ++i) {
        const auto [key, value] = keyAndValue(expanded(entry.head[i], scope));
        if (key != "frames") throw Mistake("expected \"PATH [frames=N] = layers\"");
        declared = framesOf(entry.line, value);
    }
    // Has to come before the next line, which raises the length to the larger of the two: checked
    // against that, no clip could ever end too late.
    requireWhole(entry, script, declared);
    script.frames = std::max(script.frames, declared);
    if (script.frames <= 0) script.frames = kUsualLength;
    return script;
}

// The clips that do not overlap an earlier one, or else the whole timeline.
std::vector<Span> separateSpans(const Script& script) {
    std::vector<Span> spans;
    for (const Row& row : script.rows) {
        // A clip may start on the last frame of the one before, as 0-29 and 29-50 do. The second
        // term keeps the starts rising after a one-frame clip: behind 5-5 the next must start at 6
        // or later. Further rows of the same clip are passed over by the same test.
        if (row.span && (spans.empty() || row.span->first >= std::max(spans.back().last, spans.back().first + 1))) {
            spans.push_back(*row.span);
        }
    }
    return spans.empty() ? std::vector<Span>{{0, script.frames - 1}} : spans;
}

// Where two clips with layers share a frame, it shows the later one. Past the last clip, that clip stays.
void showOnlyDuring(AnimatedNode& node, Span span, const Script& script) {
    // The next clip takes over on this clip's last frame only if it has layers to show; a
    // one-frame clip never gives up its frame.
    const bool handsOver = span.first < span.last && std::ranges::any_of(script.rows, [&](const Row& row) {
                               return row.span && row.span->first == span.last && !trimmed(row.layers).empty();
                           });
    auto& keys = node.keys["visible"];
    // emplace leaves a key that is there already, so a "show" or "hide" on the first frame stands.
    // For a clip that starts at 0, this key also keeps the hiding one below from being set, so the
    // order matters.
    keys.emplace(span.first, node.fields["visible"] == "false" ? "0" : "1");
    keys.emplace(0, "0");
    // Assigned, not emplaced: the layer must go whatever it set itself. With 60 frames, a clip
    // 0-29 is hidden from 30, or from 29 if another takes over there; one that ends at 59 gets no
    // such key.
    if (handsOver || span.last + 1 < script.frames) keys[handsOver ? span.last : span.last + 1] = "0";
    // The resting state has to agree with the key at frame 0, which is there by now in any case.
    node.fields["visible"] = keys[0] == "1" ? "true" : "false";
}

std::string jsonOf(const Entry& entry, const Scope& scope, const Plan& plan) {
    Script script = scriptOf(entry, scope);
    AnimatedNode root;
    for (const Row& row : script.rows) {
        // A clip's layers move within its span and count "@" frames from its start. Layers outside
        // clips repeat their motion in each separate span and count from 0.
        const Stage stage{row.line, plan, scope, row.span ? std::vector{*row.span} : separateSpans(script),
                          row.span ? row.span->first : 0};
        for (AnimatedNode& node : blaming(row.line, [&] { return animatedLayers(row.layers, stage); })) {
            if (row.span) showOnlyDuring(node, *row.span, script);
            root.children.push_back(std::move(node));
        }
    }
    // So that the file names at least one clip.
    if (script.clips.empty()) script.clips.emplace(kUsualClip, Span{0, script.frames - 1});
    std::vector<std::string> clips;
    for (const auto& [name, span] : script.clips)
        clips.push_back(fmt::format("{}:[{},{}]", jsonString(name), span.first, span.last));
    return fmt::format("{{\"frames\":{},\"clips\":{{{}}},\"root\":{}}}\n", script.frames, listed(clips), root.json());
}

}  // namespace

void planAnimations(const Sources& sources, Plan& plan) {
    for (const Source& source : sources.withExtension(".animations")) {
        std::string pictures;
        for (const Entry& entry : entriesOf(source)) {
            if (entry.head[0] == "pictures") {
                pictures = entry.head.size() > 1 ? entry.head[1] : "";
                // A "pictures" without a folder clears the one set before.
                if (!pictures.empty() && !pictures.ends_with('/')) pictures += '/';
                continue;
            }
            for (Member& member : membersOf(entry, entry.head[0])) {
                member.scope.folder = pictures;
                plan.addBytes(member.path, entry.line,
                              blaming(entry.line, [&] { return jsonOf(entry, member.scope, plan); }));
            }
        }
    }
}

}  // namespace baker
