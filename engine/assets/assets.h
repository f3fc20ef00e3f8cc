// The files of the asset folder, by names such as "PublicRes/Close.png". No name reaches outside the folder.
// What is asked for and not found is logged once and noted, so that tests can tell when the pack lacks something.
// Where the folder holds the baker's sums, a file that they list is used only as the baker wrote it: one that is gone
// or differs is refused as if missing, and noted as damaged.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/pack_sums.h"

namespace engine {

// The top level of a property list. Numbers are kept as written, and booleans as "true" and "false".
using Dictionary = std::map<std::string, std::string, std::less<>>;

// How a text of a dictionary file is named among what was missing or found: "GameFonts/Cn/MainInfo.xml:Level_Next".
inline std::string textName(std::string_view dictionary, std::string_view key) {
    return std::string(dictionary).append(":").append(key);
}

class Assets {
public:
    struct Missing {
        std::set<std::string> files;
        std::set<std::string> keys;  // as "GameFonts/Cn/MainInfo.xml:Level_Next"
    };

    explicit Assets(std::filesystem::path folder) : folder_(std::move(folder)), sums_(readPackSums(folder_)) {}

    bool exists(std::string_view name) const;  // a mere question: nothing is noted
    // The first time, a listed file is read to be checked: the caller reads it again by its path.
    std::optional<std::filesystem::path> locate(std::string_view name);
    std::optional<std::string> read(std::string_view name);

    // Parsed once and kept. A missing or corrupt file gives an empty dictionary.
    const Dictionary& dictionary(std::string_view name);
    // The text under a key of a dictionary; an absent key is noted and gives the empty text.
    std::string text(std::string_view dictionaryName, std::string_view key);

    // The one T of this run, made when first asked for: a place for what is decoded from the files. It outlives the
    // stage.
    template <class T>
    T& cache() {
        std::shared_ptr<void>& kept = caches_[typeid(T)];
        if (!kept) kept = std::make_shared<T>();
        return *static_cast<T*>(kept.get());
    }

    const Missing& missing() const { return missing_; }
    // The files that were asked for and found: what a pack must hold for this run.
    const std::set<std::string, std::less<>>& found() const { return found_; }
    std::set<std::string, std::less<>> foundTexts() const;  // and the texts, by their `textName`
    void noteMissing(std::string_view name);  // also for what is not a file of its own, or proves unreadable

    bool checked() const { return sums_.has_value(); }  // whether the folder holds readable sums
    // The files that the sums list and that proved gone or different when asked for.
    const std::set<std::string, std::less<>>& damaged() const { return damaged_; }
    // Called as each is found, and the game goes on without it.
    void whenDamaged(std::function<void()> call) { whenDamaged_ = std::move(call); }

private:
    bool staysInside(std::string_view name) const;
    bool listed(std::string_view name) const { return sums_ && sums_->contains(name); }
    // Whether a file, if listed, is there and as the sums have it; what is not is noted as damaged.
    bool passes(std::string_view name, const std::optional<std::string>& contents);

    std::filesystem::path folder_;
    std::optional<PackSums> sums_;
    std::set<std::string, std::less<>> damaged_;
    std::function<void()> whenDamaged_;
    // Whether a name stays inside takes a walk through every folder of its path, links and all, so the names known to
    // stay inside are kept; what lies outside is looked at again each time.
    mutable std::mutex insideMutex_;
    mutable std::optional<std::filesystem::path> root_;  // the folder, without links
    mutable std::set<std::string, std::less<>> inside_;
    const std::pair<const std::string, Dictionary>& keptDictionary(std::string_view name);
    std::map<std::string, Dictionary, std::less<>> dictionaries_;
    // Views of the kept dictionaries' names and keys, which stay until the end: a text found costs no copy.
    std::set<std::pair<std::string_view, std::string_view>> foundTexts_;
    Missing missing_;
    std::set<std::string, std::less<>> found_;
    void noteFound(std::string_view name);
    std::map<std::type_index, std::shared_ptr<void>> caches_;
};

Assets& assets();

}  // namespace engine
