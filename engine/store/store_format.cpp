#include "engine/store/store_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>

#include <pugixml.hpp>

namespace engine {
namespace {

bool needsEscape(char c) { return c == '&' || c == '<' || c == '>' || c == '"' || static_cast<unsigned char>(c) < ' '; }

void appendEscaped(std::string& result, std::string_view text) {
    if (std::none_of(text.begin(), text.end(), needsEscape)) {
        result += text;
        return;
    }
    for (const char c : text) {
        switch (c) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            case '"': result += "&quot;"; break;
            default:
                if (static_cast<unsigned char>(c) < ' ') {
                    fmt::format_to(std::back_inserter(result), "&#{};", static_cast<int>(c));
                } else {
                    result += c;
                }
        }
    }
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

constexpr std::string_view kGroupStart = "<group>";
constexpr std::string_view kGroupEnd = "</group>";

}  // namespace

void appendStoreLine(std::string& lines, std::string_view key, const Store::Value& value) {
    const auto number = [&](std::string_view type, std::string_view shown) {
        lines += "    <";
        lines += type;
        lines += " name=\"";
        appendEscaped(lines, key);
        lines += "\" value=\"";
        lines += shown;
        lines += "\" />\n";
    };
    if (const int* whole = std::get_if<int>(&value)) {
        std::array<char, 12> digits;
        const auto end = std::to_chars(digits.begin(), digits.end(), *whole).ptr;
        return number("int", std::string_view(digits.begin(), end));
    }
    if (const bool* flag = std::get_if<bool>(&value)) return number("boolean", *flag ? "true" : "false");
    lines += "    <string name=\"";
    appendEscaped(lines, key);
    lines += "\">";
    appendEscaped(lines, std::get<std::string>(value));
    lines += "</string>\n";
}

std::string storeLine(std::string_view key, const Store::Value& value) {
    std::string line;
    appendStoreLine(line, key, value);
    return line;
}

std::string storeDocument(const Store::Values& values) {
    std::string text = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n";
    for (const auto& [key, value] : values) appendStoreLine(text, key, value);
    return text + "</map>\n";
}

void openStoreGroup(std::string& lines) {
    lines += kGroupStart;
    lines += '\n';
}

void closeStoreGroup(std::string& lines) {
    lines += kGroupEnd;
    lines += '\n';
}

std::optional<Store::Values> parseStoreDocument(std::string_view text) {
    pugi::xml_document document;
    if (!parse(document, text) || !document.child("map")) return {};
    Store::Values values;
    for (const pugi::xml_node element : document.child("map")) apply(element, values);
    return values;
}

std::size_t applyStoreLines(std::string_view lines, Store::Values& values) {
    pugi::xml_document document;
    std::optional<Store::Values> group;  // the values of an open group, which count only once it closes
    std::size_t taken = 0;
    for (std::size_t at = 0; at < lines.size();) {
        const std::size_t end = std::min(lines.find('\n', at), lines.size());
        const std::string_view line = lines.substr(at, end - at);
        const bool ended = end < lines.size();
        at = end + 1;
        if (!ended && (group || line == kGroupEnd)) break;  // a group whose end is torn
        if (line == kGroupStart) {
            group.emplace();  // an earlier group that never closed was torn
        } else if (line == kGroupEnd) {
            if (!group) continue;
            for (auto& [key, value] : *group) values.insert_or_assign(key, std::move(value));
            group.reset();
        } else if (parse(document, line)) {
            apply(document.first_child(), group ? *group : values);
        }
        if (!group && ended) taken = at;
    }
    return taken;
}

}  // namespace engine
