#include "engine/store/store_format.h"

#include <fmt/core.h>

#include <algorithm>

#include <pugixml.hpp>

namespace engine {
namespace {

std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            case '"': result += "&quot;"; break;
            default:
                if (static_cast<unsigned char>(c) < ' ') {
                    result += fmt::format("&#{};", static_cast<int>(c));
                } else {
                    result += c;
                }
        }
    }
    return result;
}

bool parse(pugi::xml_document& document, std::string_view text) {
    return document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                                pugi::encoding_utf8);
}

void apply(pugi::xml_node element, Store::Values& values) {
    const std::string_view type = element.name();
    const char* key = element.attribute("name").value();
    if (type == "int") values[key] = element.attribute("value").as_int();
    if (type == "boolean") values[key] = element.attribute("value").as_bool();
    if (type == "string") values[key] = std::string(element.child_value());
}

}  // namespace

std::string storeLine(std::string_view key, const Store::Value& value) {
    if (const int* number = std::get_if<int>(&value))
        return fmt::format("    <int name=\"{}\" value=\"{}\" />\n", escaped(key), *number);
    if (const bool* flag = std::get_if<bool>(&value))
        return fmt::format("    <boolean name=\"{}\" value=\"{}\" />\n", escaped(key), *flag);
    return fmt::format("    <string name=\"{}\">{}</string>\n", escaped(key), escaped(std::get<std::string>(value)));
}

std::string storeDocument(const Store::Values& values) {
    std::string text = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n";
    for (const auto& [key, value] : values) text += storeLine(key, value);
    return text + "</map>\n";
}

std::optional<Store::Values> parseStoreDocument(std::string_view text) {
    pugi::xml_document document;
    if (!parse(document, text) || !document.child("map")) return {};
    Store::Values values;
    for (const pugi::xml_node element : document.child("map")) apply(element, values);
    return values;
}

void applyStoreLines(std::string_view lines, Store::Values& values) {
    pugi::xml_document document;
    while (!lines.empty()) {
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        if (parse(document, lines.substr(0, end))) apply(document.first_child(), values);
        lines.remove_prefix(std::min(end + 1, lines.size()));
    }
}

}  // namespace engine
