/*
 * Finds and reads files by name below one folder, and keeps account of what was found, missing or
 * damaged. A name is first tested for existence and for staying inside the folder, then its
 * contents are compared with the listed sum, if there is one. Property lists go through the same
 * reading, are parsed once, and stay in a map whose entries never move, so references and views
 * into them hold. Only the test of names takes a lock; the other records are changed without one.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives nothing if the text is not XML or has no dictionary at its top; an empty dictionary is a
// valid result.
std::optional<Dictionary> parsePropertyList(std::string_view text) {
    pugi::xml_document document;
    // The extra flag keeps a text made only of blanks, which would otherwise be dropped and read
    // as empty. Blanks between elements are still dropped, so the sibling after a key is its
    // value.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) return {};
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root) return {};

    Dictionary dictionary;
    for (const pugi::xml_node key : root.children("key")) {
        const pugi::xml_node value = key.next_sibling();
        const std::string_view type = value.name();
        // Booleans are empty elements, so their name is the value. A key at the very end gets the
        // empty text, and of two equal keys the last counts.
        dictionary[key.child_value()] = type == "true" || type == "false" ? type : value.child_value();
    }
    return dictionary;
}

}  // namespace

// Neither by its spelling nor through a link.
bool Assets::staysInside(std::string_view name) const {
    const fs::path path(name);
    // Any ".." is refused, even in "a/../b", which would stay inside; "a..b" is an ordinary name.
    // A NUL would end the name early for the system.
    if (path.is_absolute() || name.find('\0') != name.npos || std::ranges::count(path, "..") > 0) return false;
    const std::scoped_lock lock(insideMutex_);
    if (inside_.contains(name)) return true;
    std::error_code error;
    if (!root_) {
        // A failure is not kept, so the next question tries again.
        fs::path root = fs::canonical(folder_, error);
        if (error) return false;
        root_ = std::move(root);
    }
    // Only a link on the way can lead outside, and the folder itself has none.
    fs::path walked = *root_;
    bool throughLink = false;
    for (const fs::path& part : path) {
        walked /= part;
        throughLink = throughLink || fs::is_symlink(walked, error);
    }
    if (throughLink) {
        const fs::path target = fs::canonical(*root_ / path, error);
        // Compared part by part, not as text: "/data/res2/a" does not count as inside "/data/res".
        if (error || std::ranges::mismatch(*root_, target).in1 != root_->end()) return false;
    }
    inside_.emplace(name);
    return true;
}

bool Assets::exists(std::string_view name) const {
    std::error_code error;
    // Joining an absolute name drops the folder, so being a file is not enough. Asking this first
    // also keeps names of no file out of the set of known ones.
    return fs::is_regular_file(folder_ / name, error) && staysInside(name);
}

// Most files are asked for many times: only the first time costs a copy of the name.
void Assets::noteFound(std::string_view name) {
    if (!found_.contains(name)) found_.emplace(name);
}

bool Assets::passes(std::string_view name, const std::optional<std::string>& contents) {
    // An unlisted file passes even without contents; its absence is the caller's to note.
    if (!listed(name) || (contents && sumOf(*contents) == sums_->find(name)->second)) return true;
    // Noted before the call, and called once per name.
    if (damaged_.emplace(name).second && whenDamaged_) whenDamaged_();
    return false;
}

// A file that was found once passed then, and is not read again.
std::optional<fs::path> Assets::locate(std::string_view name) {
    const bool there = exists(name);
    if (there && (found_.contains(name) || !listed(name) || passes(name, readFile(folder_ / name)))) {
        noteFound(name);
        return folder_ / name;
    }
    // Called only for its note: a listed file that is gone counts as damaged as well as missing.
    if (!there) passes(name, std::nullopt);
    noteMissing(name);
    return {};
}

// Compares the sum at every read, unlike locate().
std::optional<std::string> Assets::read(std::string_view name) {
    auto contents = exists(name) ? readFile(folder_ / name) : std::nullopt;
    if (!passes(name, contents)) contents.reset();
    if (!contents) noteMissing(name);
    if (contents) noteFound(name);
    return contents;
}

const std::pair<const std::string, Dictionary>& Assets::keptDictionary(std::string_view name) {
    if (const auto known = dictionaries_.find(name); known != dictionaries_.end()) return *known;
    // A failure is kept as an empty dictionary, so the file is not read again.
    auto parsed = parsePropertyList(read(name).value_or(""));
    if (!parsed) noteMissing(name);
    return *dictionaries_.emplace(name, std::move(parsed).value_or(Dictionary{})).first;
}

const Dictionary& Assets::dictionary(std::string_view name) { return keptDictionary(name).second; }

std::string Assets::text(std::string_view dictionaryName, std::string_view key) {
    const auto& [name, texts] = keptDictionary(dictionaryName);
    if (const auto found = texts.find(key); found != texts.end()) {
        // Both views must come from the kept entry; the caller's own names may be gone after the
        // call.
        foundTexts_.insert({name, found->first});
        return found->second;
    }
    missing_.keys.insert(textName(dictionaryName, key));
    return {};
}

std::set<std::string, std::less<>> Assets::foundTexts() const {
    std::set<std::string, std::less<>> names;
    for (const auto& [dictionary, key] : foundTexts_) names.insert(textName(dictionary, key));
    return names;
}

void Assets::noteMissing(std::string_view name) {
    if (missing_.files.emplace(name).second) log("Missing or unreadable asset: {}", name);
}

}  // namespace engine
