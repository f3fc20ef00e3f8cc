/*
 * Reads the text of layers into animated nodes, with a fresh reader for each piece between
 * semicolons. A reader takes the words in order: pictures and settings go into the node at once,
 * while motions are only collected. They are laid over the stage's spans when all words are read,
 * so they build on the finished resting pose, cycles and phase wherever those were written. A
 * group in brackets goes back through the same function with the same stage and becomes the node's
 * children.
 */
#include "content/baker/animations/layers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "content/baker/animations/motions.h"
#include "content/baker/pictures/entries.h"
#include "content/baker/pictures/paint.h"

namespace baker {
namespace {

std::string pairText(double a, double b) { return numberText(a) + "," + numberText(b); }
// Rounds to the nearest byte: 0.5 gives 128. Shares outside 0 to 1 are clamped.
std::string byteText(double share) { return std::to_string(std::lround(std::clamp(share, 0.0, 1.0) * 255)); }

class LayerReader {
public:
    explicit LayerReader(const Stage& stage) : stage_(stage) {}

    AnimatedNode read(const std::vector<std::string>& words) {
        // A layer that starts with "node" has no picture of its own, so its first word is skipped;
        // otherwise the first word names the pictures, unless it is a group.
        for (size_t i = words[0] == "node" ? 1 : 0; i < words.size(); ++i) {
            // An "@10" in a clip that starts at frame 30 means frame 40 and holds for the keyable
            // settings up to the next "@". A motion without a value has the amount 1.
            const auto [key, value] = keyAndValue(words[i]);
            if (words[i].starts_with('('))
                node_.children = animatedLayers(unwrapped(words[i]), stage_);
            else if (i == 0)
                readPictures(words[0]);
            else if (key.starts_with('@'))
                frame_ = stage_.firstFrame + static_cast<int>(number(key.substr(1)));
            else if (!motionNamed(key).empty())
                motions_.emplace_back(motionNamed(key), value.empty() ? 1 : number(value));
            else if (!setKeyable(key, value))
                setFixed(key, value);
        }
        for (const Span& span : stage_.spans) {
            // Keys are assigned, so where two motions change the same property on the same frame,
            // the later one in the line stands, and it also replaces a key set by hand there.
            for (const auto& [poses, amount] : motions_) addMotion(poses, amount, span);
            if (pictures_.size() > 1) addFlipBook(span);
        }
        return node_;
    }

private:
    double number(const std::string& text) const { return numberOf(text, stage_.scope); }

    std::pair<double, double> pair(const std::string& text) const {
        const auto pieces = piecesOf(text, ',');
        if (pieces.size() > 2) throw Mistake(fmt::format("expected two numbers in \"{}\"", text));
        // A single number serves for both: "0.5" gives 0.5 and 0.5.
        return {number(pieces.front()), number(pieces.back())};
    }

    std::string picture(const std::string& name) const {
        // The name is tried in the scope's folder first and then as a full path, so a picture in
        // the folder wins over one elsewhere.
        for (const std::string& path : {pathIn(stage_.scope.folder, name), name}) {
            if (stage_.plan.makes(path)) return jsonString(path);
        }
        throw Mistake(fmt::format("nobody bakes the picture \"{}\"", pathIn(stage_.scope.folder, name)));
    }

    // "A.png", "A.png,B.png" or "A_[0..3].png".
    void readPictures(const std::string& word) {
        for (const std::string& item : piecesOf(word, ',')) {
            // A family is written in square brackets here and handed on in braces: "A_[0..3].png"
            // goes in as "A_{0..3}.png".
            for (const auto& member : expandFamily(stage_.line, replacedAll(replacedAll(item, "[", "{"), "]", "}"))) {
                pictures_.push_back(picture(member.name));
            }
        }
        node_.fields["picture"] = pictures_.front();
    }

    // After an "@frame" the value is a key; before, it is the resting state.
    void put(const std::string& name, const std::string& value) {
        if (frame_) node_.keys[name][*frame_] = value;
        // A first key without a resting value before it also gives the resting value: "@10
        // opacity=0" alone sets both to 0. Later keys leave it as it is.
        if (frame_ && node_.fields.contains(name)) return;
        const bool isList = name == "position" || name == "scale" || name == "color";
        // Fields and keys are written differently: visibility is true or false in a field but 1 or
        // 0 in a key, and lists get their brackets in the field alone.
        node_.fields[name] = name == "visible" ? (value == "1" ? "true" : "false") : isList ? "[" + value + "]" : value;
    }

    bool setKeyable(const std::string& key, const std::string& value) {
        Pose ignored;
        // Once an "@" was read, values no longer touch the resting pose, so motions swing about
        // what was set before the first "@".
        Pose& rest = frame_ ? ignored : rest_;
        if (key == "at") {
            std::tie(rest.x, rest.y) = pair(value);
            put("position", pairText(rest.x, rest.y));
        } else if (key == "scale") {
            std::tie(rest.wide, rest.tall) = pair(value);
            put("scale", pairText(rest.wide, rest.tall));
        } else if (key == "rotate") {
            put("rotation", numberText(rest.turn = number(value)));
        } else if (key == "opacity") {
            rest.opacity = number(value);
            // Refused here because byteText would clamp it without a word.
            if (rest.opacity < 0 || rest.opacity > 1) throw Mistake("an opacity runs from 0 to 1");
            put("opacity", byteText(rest.opacity));
        } else if (key == "color") {
            const Rgba colour = colourOf(evaluate(value, stage_.scope).str());
            put("color", listed({byteText(colour.r), byteText(colour.g), byteText(colour.b)}));
        } else if (key == "show" || key == "hide") {
            put("visible", key == "show" ? "1" : "0");
        } else if (key == "picture") {
            put("picture", picture(value));
        } else {
            return false;
        }
        return true;
    }

    // These hold for the whole layer, even when written after an "@". The cycles are kept at 1 or
    // more because a span is divided by them, and a phase keeps just its fraction: 1.25 becomes
    // 0.25 and -0.25 becomes 0.75.
    void setFixed(const std::string& key, const std::string& value) {
        if (key == "anchor")
            node_.fields[key] = "[" + std::apply(pairText, pair(value)) + "]";
        else if (key == "tag" || key == "z")
            node_.fields[key] = std::to_string(std::lround(number(value)));
        else if (key == "name")
            node_.fields[key] = jsonString(unwrapped(value));
        else if (key == "add")
            node_.fields["blend"] = jsonString("add");
        else if (key == "times")
            cycles_ = std::clamp(static_cast<int>(number(value)), 1, 1000);
        else if (key == "phase")
            phase_ = number(value) - std::floor(number(value));
        else
            throw Mistake(fmt::format("there is no setting or motion \"{}\"", key));
    }

    // Needs at least two poses in rising order of time. With poses at 0, 0.5 and 1, the time 0.75
    // lies between the last two with a share of 0.5.
    static Pose poseAt(const std::vector<Pose>& poses, double time) {
        size_t next = 1;
        while (next + 1 < poses.size() && poses[next].time < time) ++next;
        Pose pose = poses[next - 1];
        const double share = (time - pose.time) / (poses[next].time - pose.time);
        for (const auto part : {&Pose::x, &Pose::y, &Pose::wide, &Pose::tall, &Pose::turn, &Pose::opacity}) {
            pose.*part = std::lerp(pose.*part, poses[next].*part, share);
        }
        return pose;
    }

    // The frames at which the motion turns, with the time in its cycle for each.
    std::map<int, double> turningPoints(const std::vector<Pose>& poses, Span span) const {
        std::map<int, double> times;
        const double period = static_cast<double>(span.last - span.first) / cycles_;
        // One cycle more than asked for, since a phase moves all of them earlier and the end of
        // the span would run out of poses. Frames that fall outside are dropped below.
        for (int cycle = 0; cycle <= cycles_; ++cycle) {
            for (const Pose& pose : poses) {
                // A cycle that starts again leaves its last pose one frame early, so that both get a key.
                const int early = pose.time == 1 && (phase_ > 0 || cycle < cycles_ - 1) ? 1 : 0;
                // Over a span 0-40 with two cycles and poses at 0, 0.5 and 1, the period is 20 and
                // the keys fall on 0, 10, 19, 20, 30 and 40: the first cycle ends on 19 so that
                // the second can start on 20.
                const int frame =
                    span.first + static_cast<int>(std::lround((cycle + pose.time - phase_) * period)) - early;
                if (frame > span.first && frame < span.last) times[frame] = pose.time;
            }
        }
        // The ends always get a key, set after the loop, which leaves them out. With a phase both
        // have the same time in the cycle, so the motion joins up when the clip repeats.
        times[span.first] = phase_;
        times[span.last] = phase_ > 0 ? phase_ : 1;
        return times;
    }

    void addMotion(const std::vector<Pose>& poses, double amount, Span span) {
        // Only what some pose changes from the default gets keys, so a motion that just turns
        // leaves position, scale and opacity alone.
        const auto moves = [&](double Pose::*part) {
            return std::ranges::any_of(poses, [&](const Pose& pose) { return pose.*part != Pose().*part; });
        };
        // Scales are factors about 1: a full 1.2 with the amount 0.5 gives 1.1, and the amount 0
        // gives 1. Position and turn are offsets, so there the amount multiplies.
        const auto factor = [&](double full) { return std::lerp(1, full, amount); };
        for (const auto& [frame, time] : turningPoints(poses, span)) {
            const Pose pose = poseAt(poses, time);
            if (moves(&Pose::x) || moves(&Pose::y)) {
                node_.keys["position"][frame] = pairText(rest_.x + pose.x * amount, rest_.y + pose.y * amount);
            }
            if (moves(&Pose::wide) || moves(&Pose::tall)) {
                node_.keys["scale"][frame] = pairText(rest_.wide * factor(pose.wide), rest_.tall * factor(pose.tall));
            }
            if (moves(&Pose::turn)) node_.keys["rotation"][frame] = numberText(rest_.turn + pose.turn * amount);
            if (moves(&Pose::opacity)) node_.keys["opacity"][frame] = byteText(rest_.opacity * pose.opacity);
        }
    }

    void addFlipBook(Span span) {
        const int pages = static_cast<int>(pictures_.size()) * cycles_;
        for (int page = 0; page < pages; ++page) {
            // Three pictures over frames 0 to 59 change on 0, 20 and 40, and with two cycles every
            // 10 frames. If there are more pages than frames, several fall on one frame and the
            // last of them stands.
            node_.keys["picture"][span.first + page * (span.last - span.first + 1) / pages] =
                pictures_[page % pictures_.size()];
        }
    }

    // Held by reference, so the stage has to outlive the reader.
    const Stage& stage_;
    AnimatedNode node_;
    Pose rest_;
    std::vector<std::string> pictures_;
    std::vector<std::pair<std::vector<Pose>, double>> motions_;
    std::optional<int> frame_;
    int cycles_ = 1;
    double phase_ = 0;
};

}  // namespace

std::vector<AnimatedNode> animatedLayers(std::string_view text, const Stage& stage) {
    std::vector<AnimatedNode> nodes;
    for (const std::string& layer : piecesOf(text, ';')) {
        // Empty pieces are skipped, so a semicolon at the end does no harm and the reader gets a
        // word to start from.
        if (!layer.empty()) nodes.push_back(LayerReader(stage).read(wordsOf(layer)));
    }
    return nodes;
}

}  // namespace baker
