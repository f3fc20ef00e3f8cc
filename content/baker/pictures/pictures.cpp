/*
 * Reads the ".pictures" sources and plans a PNG for each picture in them. Shapes, definitions and
 * pictures are first gathered in a Studio, so a drawing can name what comes later or in another
 * source. Then several threads turn the pictures into SVG, whose fingerprint goes into the job,
 * while the rendering itself waits inside the job. Files given verbatim go straight into the plan.
 */
#include "content/baker/pictures/pictures.h"

#include <cmath>
#include <future>

#include "content/baker/pictures/raster.h"

namespace baker {
namespace {

constexpr double kLargestSide = 4096;
constexpr size_t kPlanningThreads = 4;
constexpr std::string_view kBleeds = "bleeds";

// "120x80", or the path of an earlier picture whose canvas is shared.
Extent sizeOf(const std::string& word, const Scope& scope, const Studio& studio) {
    // Sizes are settled while the sources are being read, so the picture named here must already
    // have been added.
    if (word.ends_with(".png")) return studio.picture(scope.folder, word).size;
    const auto size = extentOf(word);
    if (!size || std::max(size->width, size->height) > kLargestSide) {
        throw Mistake("expected a size such as 120x80, not \"" + word + "\"");
    }
    // Rounded up to whole pixels, as renderPng() takes integers. The limit is whole too, so
    // rounding cannot pass it.
    return {std::ceil(size->width), std::ceil(size->height)};
}

// "PATH SIZE bleeds = ...": the drawing is meant to meet the canvas's edge, or to run past it.
bool bleeds(const Entry& entry) { return entry.head.size() == 3 && entry.head[2] == kBleeds; }

bool makesPictures(const Entry& entry) {
    return entry.head[0] != "def" && entry.head[0] != "shape" && entry.head[0] != "verbatim";
}

void addPictures(const Entry& entry, Studio& studio) {
    if (entry.head.size() != 2 && !bleeds(entry)) entry.line.fail("expected \"PATH WIDTHxHEIGHT [bleeds] = drawing\"");
    // As where a file that was cut short breaks off; "none" draws nothing.
    if (trimmed(entry.body).empty() && entry.more.empty()) entry.line.fail("the picture has no layers");
    for (const Member& member : membersOf(entry, entry.head[0])) {
        const Extent size =
            blaming(entry.line, [&] { return sizeOf(expanded(entry.head[1], member.scope), member.scope, studio); });
        // emplace() leaves an existing picture in place, so its origin can be named in the
        // message.
        const auto [other, added] = studio.pictures.emplace(
            member.path, Picture{entry.line, size, member.scope, layersOf(entry), bleeds(entry)});
        if (!added) entry.line.fail(member.path + " is already made at " + other->second.origin.place());
    }
}

// "verbatim PATH": the indented lines below are the file.
void addVerbatim(const Entry& entry, Plan& plan) {
    if (entry.head.size() != 2) entry.line.fail("expected \"verbatim PATH\"");
    std::string text;
    for (const Line& line : entry.more) text += line.text + "\n";
    plan.addBytes(pathIn(entry.folder, entry.head[1]), entry.line, text);
}

// One thread's share of the pictures. Even an unchanged pack needs every picture's SVG, for its fingerprint.
std::vector<Job> jobsOf(Studio& studio, size_t share) {
    std::vector<Job> jobs;
    size_t index = 0;
    for (const auto& [path, picture] : studio.pictures) {
        // Pictures are dealt out by turns in the order of their paths: share 1 of 4 takes those at
        // 1, 5, 9 and so on.
        if (index++ % kPlanningThreads != share) continue;
        std::string svg = Painter::svgOf(picture, studio);
        const Fingerprint fingerprint = Fingerprint().add(svg);
        // The fingerprint is taken before the SVG is moved into the job. The renderer holds its
        // own text and size, because the studio is gone once planning ends.
        jobs.push_back({path, picture.origin, fingerprint, [svg = std::move(svg), size = picture.size] {
                            return renderPng(svg, static_cast<int>(size.width), static_cast<int>(size.height));
                        }});
    }
    return jobs;
}

}  // namespace

std::filesystem::path illustrationsFile() { return OMBRIX_ILLUSTRATIONS; }

// Uses the same tests and members as the planning, so the paths agree with the planned ones, but
// draws nothing.
std::set<std::string> bleedingPictures(const Sources& sources) {
    std::set<std::string> paths;
    for (const Source& source : sources.withExtension(".pictures")) {
        for (const Entry& entry : entriesOf(source)) {
            if (!makesPictures(entry) || !bleeds(entry)) continue;
            for (const Member& member : membersOf(entry, entry.head[0])) paths.insert(member.path);
        }
    }
    return paths;
}

void planPictures(const Sources& sources, Plan& plan) {
    // The threads hold a reference to this studio. If one of them throws, the futures, declared
    // later, are destroyed first and wait for the others to finish with it.
    Studio studio{ShapeLibrary(sources), Illustrations(illustrationsFile())};
    for (const Source& source : sources.withExtension(".pictures")) {
        for (const Entry& entry : entriesOf(source)) {
            if (makesPictures(entry))
                addPictures(entry, studio);
            else if (entry.head[0] == "verbatim")
                addVerbatim(entry, plan);
            else
                studio.shapes.add(entry);
        }
    }
    // Threads start once the sources have been read through, since the maps they walk must not
    // change under them.
    std::vector<std::future<std::vector<Job>>> shares;
    for (size_t share = 0; share < kPlanningThreads; ++share) {
        shares.push_back(std::async(std::launch::async, jobsOf, std::ref(studio), share));
    }
    // Collected share by share on this thread, so the plan needs no lock and gets its jobs in the
    // same order each time. A mistake made in a thread is thrown again here.
    for (auto& share : shares) {
        for (Job& job : share.get()) plan.add(std::move(job));
    }
}

}  // namespace baker
