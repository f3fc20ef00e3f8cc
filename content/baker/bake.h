// Baking: each kind of source is read into jobs, one for each asset file, and the jobs whose asset is missing or
// out of date are then run side by side. A file in the assets folder remembers the fingerprint that each asset was
// made from; it holds no times and no absolute paths, so a copied folder stays up to date. Beside it are the sums
// by which the game checks each file (engine/assets/pack_sums.h): an asset that no longer matches them, being cut or
// changed since it was written, is made anew.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "content/baker/source.h"

namespace baker {

// A hash of everything that decides an asset's bytes: Fingerprint().add(drawing).add(size).
class Fingerprint {
public:
    Fingerprint& add(std::string_view bytes);
    Fingerprint& add(const Fingerprint& other) { return add(other.text()); }
    std::string text() const;

private:
    std::uint64_t hash_ = 0xcbf29ce484222325;
};

struct Job {
    std::string output;  // relative to the assets folder
    Line origin;         // blamed for whatever `make` throws
    Fingerprint fingerprint;
    std::function<std::string()> make;  // the file's bytes; runs on any thread, after the sources' reader returned
};

class Plan {
public:
    // Refuses an output that another job makes, or that lies outside the assets folder.
    void add(Job job);
    // For bytes that cost no more to make than to fingerprint.
    void addBytes(std::string output, const Line& origin, std::string bytes);

    const std::map<std::string, Job>& jobs() const { return jobs_; }
    bool makes(const std::string& output) const { return jobs_.contains(output); }
    // Jobs added from now on are also made anew when this changes.
    void dependOn(const Fingerprint& code) { code_ = code; }

    // What the game finds inside the files rather than as one: the texts of the dictionaries, by names such as
    // "GameFonts/Cn/MainInfo.xml:Level_Next", each with the source that it comes from.
    void addText(std::string name, std::string source) { texts_.emplace(std::move(name), std::move(source)); }
    const std::map<std::string, std::string>& texts() const { return texts_; }

private:
    std::map<std::string, Job> jobs_;
    std::map<std::string, std::string> texts_;
    Fingerprint code_;
};

struct BakeReport {
    int baked = 0;
    int unchanged = 0;
    int removed = 0;
};

using Progress = std::function<void(int done, int total)>;

// Brings the folder up to date with the plan, removing the assets that it made earlier and that are no longer
// planned, and writes the sums of what the folder then holds. An asset appears whole or not at all. Throws the first
// fault.
BakeReport bake(const Plan& plan, const std::filesystem::path& assets, int threads, const Progress& progress = {});

}  // namespace baker
