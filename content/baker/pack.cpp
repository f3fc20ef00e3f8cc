#include "content/baker/pack.h"

#include <algorithm>

#include "content/baker/animations/animations.h"
#include "content/baker/needs.h"
#include "content/baker/particles.h"
#include "content/baker/pictures/pictures.h"
#include "content/baker/sounds.h"
#include "content/baker/tables.h"
#include "content/baker/texts/texts.h"

namespace baker {
namespace {

struct Kind {
    std::string_view code;  // how the names of its files in this folder begin
    void (*plan)(const Sources&, Plan&);
};

// In the order of planning: a kind may check that the assets it names are made by an earlier one.
constexpr Kind kKinds[] = {
    {"pictures/raster", planPictures},
    {"animations", planAnimations},
    {"particles", planParticles},
    {"texts", planTexts},
    {"texts", planFonts},
    {"tables", planTables},
    {"sound", planSounds},
};

// A kind's assets are made anew when the code that makes them changes.
Fingerprint fingerprintOfCode(const Sources& sources, std::string_view prefix) {
    const std::filesystem::path folder = sources.folder() / "baker";
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().lexically_relative(folder).string().starts_with(prefix)) {
                files.push_back(entry.path());
            }
        }
    }
    std::ranges::sort(files);
    Fingerprint fingerprint;
    for (const auto& file : files) fingerprint.add(readFile(file));
    return fingerprint;
}

}  // namespace

Plan planPack(const Sources& sources, Needs needs) {
    Plan plan;
    for (const Kind& kind : kKinds) {
        plan.dependOn(fingerprintOfCode(sources, kind.code));
        kind.plan(sources, plan);
    }
    if (needs == Needs::Checked) checkNeeds(sources, plan);
    return plan;
}

}  // namespace baker
