#include "engine/assets/assets.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Neither by its spelling nor through a link.
bool staysInside(const fs::path& folder, std::string_view name) {
    const fs::path path(name);
    if (path.is_absolute() || name.find('\0') != name.npos || std::ranges::count(path, "..") > 0) return false;
    std::error_code error;
    const fs::path root = fs::canonical(folder, error), target = fs::canonical(folder / path, error);
    return !error && std::ranges::mismatch(root, target).in1 == root.end();
}

std::optional<Dictionary> parsePropertyList(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) return {};
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root) return {};

    Dictionary dictionary;
    for (const pugi::xml_node key : root.children("key")) {
        const pugi::xml_node value = key.next_sibling();
        const std::string_view type = value.name();
        dictionary[key.child_value()] = type == "true" || type == "false" ? type : value.child_value();
    }
    return dictionary;
}

}  // namespace

bool Assets::exists(std::string_view name) const {
    std::error_code error;
    return fs::is_regular_file(folder_ / name, error) && staysInside(folder_, name);
}

std::optional<fs::path> Assets::locate(std::string_view name) {
    if (exists(name)) return folder_ / name;
    noteMissing(name);
    return {};
}

std::optional<std::string> Assets::read(std::string_view name) {
    auto contents = exists(name) ? readFile(folder_ / name) : std::nullopt;
    if (!contents) noteMissing(name);
    return contents;
}

const Dictionary& Assets::dictionary(std::string_view name) {
    if (const auto known = dictionaries_.find(name); known != dictionaries_.end()) return known->second;
    auto parsed = parsePropertyList(read(name).value_or(""));
    if (!parsed) noteMissing(name);
    return dictionaries_.emplace(name, std::move(parsed).value_or(Dictionary{})).first->second;
}

std::string Assets::text(std::string_view dictionaryName, std::string_view key) {
    const Dictionary& texts = dictionary(dictionaryName);
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    missing_.keys.insert(fmt::format("{}:{}", dictionaryName, key));
    return {};
}

void Assets::noteMissing(std::string_view name) {
    if (missing_.files.emplace(name).second) log("Missing or unreadable asset: {}", name);
}

}  // namespace engine
