#include "content/baker/pictures/illustrations.h"

#include <fmt/core.h>
#include <rapidjson/document.h>

#include <fstream>

#include "content/baker/pictures/words.h"

namespace baker {

// Parsing all 25 MB would take longer than the rest of an unchanged bake. In the pinned file each entry opens on a
// line of its own, two tabs deep, so it is enough to note where those lines are.
void Illustrations::index() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) throw Mistake(fmt::format("cannot read the illustrations in {}", file_.string()));
    json_.resize(std::filesystem::file_size(file_));
    in.read(json_.data(), static_cast<std::streamsize>(json_.size()));

    constexpr std::string_view kEntry = "\n\t\t\"";
    const std::string_view json = json_;
    for (size_t at = 0; (at = json.find(kEntry, at)) != json.npos;) {
        at += kEntry.size();
        offsets_.emplace(json.substr(at, json.find('"', at) - at), json.find('{', at));
    }
}

std::string Illustrations::body(const std::string& name) const {
    const auto found = offsets_.find(name);
    if (found == offsets_.end()) throw Mistake(fmt::format("there is no illustration \"{}\"", name));
    rapidjson::Document entry;
    entry.Parse<rapidjson::kParseStopWhenDoneFlag>(json_.c_str() + found->second);
    if (entry.HasParseError()) throw Mistake(fmt::format("the illustration \"{}\" is damaged", name));
    return entry.HasMember("body") ? entry["body"].GetString() : body(entry["parent"].GetString());
}

const std::string& Illustrations::definition(const std::string& name) {
    const std::scoped_lock lock(mutex_);
    if (json_.empty()) index();
    std::string& definition = definitions_[name];
    if (definition.empty()) {
        definition = fmt::format(R"(<g id="noto-{}">{}</g>)", name, replacedAll(body(name), "svgID", name + "_"));
    }
    return definition;
}

}  // namespace baker
