// The files of the asset folder, by names such as "PublicRes/Close.png". No name reaches outside the folder.
// What is asked for and not found is logged once and noted, so that tests can tell when the pack lacks something.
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

    explicit Assets(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool exists(std::string_view name) const;  // a mere question: nothing is noted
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

private:
    bool staysInside(std::string_view name) const;

    std::filesystem::path folder_;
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
