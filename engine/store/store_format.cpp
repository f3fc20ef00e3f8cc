#include "engine/store/store_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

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

// A value as a line of the file.
void appendElement(std::string& lines, std::string_view key, const Store::Value& value) {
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

bool plainInLog(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return c == '\\' || c == '\t' || c == '\n'; });
}

// A key or text in a line of the log.
void appendLogText(std::string& lines, std::string_view text) {
    std::size_t from = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c != '\\' && c != '\t' && c != '\n') continue;
        lines.append(text.substr(from, at - from));
        lines += '\\';
        lines += c == '\t' ? 't' : c == '\n' ? 'n' : '\\';
        from = at + 1;
    }
    lines.append(text.substr(from));
}

// Nothing when the text holds an escape that the log does not write, or a tab or line end of its own.
std::optional<std::string> logText(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        char c = text[at];
        if (c == '\t' || c == '\n') return {};
        if (c == '\\') {
            if (++at == text.size()) return {};
            c = text[at] == 't' ? '\t' : text[at] == 'n' ? '\n' : text[at] == '\\' ? '\\' : '\0';
            if (c == '\0') return {};
        }
        result += c;
    }
    return result;
}

template <typename Number>
bool read(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// `name` is the key, or the digits of its number.
void appendLine(std::string& lines, char type, std::string_view name, const Store::Value& value) {
    const int* whole = std::get_if<int>(&value);
    const bool* flag = std::get_if<bool>(&value);
    constexpr std::size_t kShortName = 64;
    if ((whole || flag) && name.size() <= kShortName && plainInLog(name)) {
        // A number under a plain key, the most usual line, is put together first and added in one step.
        std::array<char, kShortName + 16> line;
        char* at = line.begin();
        *at++ = type;
        at = std::copy(name.begin(), name.end(), at);
        *at++ = '\t';
        if (whole) {
            at = std::to_chars(at, line.end(), *whole).ptr;
        } else {
            *at++ = *flag ? '1' : '0';
        }
        *at++ = '\n';
        lines.append(line.data(), at - line.data());
        return;
    }
    lines += type;
    appendLogText(lines, name);
    lines += '\t';
    if (whole) {
        std::array<char, 12> digits;
        lines.append(digits.data(), std::to_chars(digits.begin(), digits.end(), *whole).ptr - digits.data());
    } else if (flag) {
        lines += *flag ? '1' : '0';
    } else {
        appendLogText(lines, std::get<std::string>(value));
    }
    lines += '\n';
}

char typeLetter(const Store::Value& value) {
    return std::holds_alternative<int>(value) ? 'i' : std::holds_alternative<bool>(value) ? 'b' : 's';
}

// False unless the line is a whole line of the log's own.
bool applyLogLine(std::string_view line, Store::Values& values, LogKeys& named) {
    const std::size_t tab = line.find('\t');
    if (line.empty() || tab == std::string_view::npos) return false;
    const bool numbered = line.front() == 'I' || line.front() == 'B' || line.front() == 'S';
    const char type = numbered ? static_cast<char>(line.front() - 'A' + 'a') : line.front();
    const std::string_view name = line.substr(1, tab - 1), shown = line.substr(tab + 1);

    std::optional<std::string> key;
    if (std::uint32_t number = 0; numbered && read(name, number) && named.key(number)) {
        key = *named.key(number);
    } else if (!numbered) {
        key = logText(name);
    }
    if (!key) return false;
    Store::Value value;
    if (int number = 0; type == 'i' && read(shown, number)) {
        value = number;
    } else if (type == 'b' && (shown == "0" || shown == "1")) {
        value = shown == "1";
    } else if (std::optional<std::string> text = type == 's' ? logText(shown) : std::nullopt) {
        value = std::move(*text);
    } else {
        return false;
    }
    if (!numbered) named.name(*key);
    values.insert_or_assign(std::move(*key), std::move(value));
    return true;
}

}  // namespace

void LogKeys::name(std::string_view key) {
    if (auto [entry, added] = named_.emplace(key); added) byNumber_.push_back(&*entry);
}

const std::string* LogKeys::key(std::uint32_t number) const {
    return number >= 1 && number <= byNumber_.size() ? byNumber_[number - 1] : nullptr;
}

void LogKeys::forgetFrom(std::size_t count) {
    for (; byNumber_.size() > count; byNumber_.pop_back()) named_.erase(named_.find(*byNumber_.back()));
}

void appendStoreLine(std::string& lines, std::string_view key, const Store::Value& value) {
    appendLine(lines, typeLetter(value), key, value);
}

void appendStoreLine(std::string& lines, std::uint32_t number, const Store::Value& value) {
    std::array<char, 24> line;  // a number under a number, the line of most writes, without a detour
    char* at = line.data();
    *at++ = static_cast<char>(typeLetter(value) - 'a' + 'A');
    at = std::to_chars(at, at + 10, number).ptr;
    if (const int* whole = std::get_if<int>(&value)) {
        *at++ = '\t';
        at = std::to_chars(at, at + 11, *whole).ptr;
        *at++ = '\n';
        lines.append(line.data(), at - line.data());
        return;
    }
    appendLine(lines, line[0], std::string_view(line.data() + 1, at - line.data() - 1), value);
}

std::string storeDocument(const Store::Values& values) {
    std::string text = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n";
    for (const auto& [key, value] : values) appendElement(text, key, value);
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

std::size_t applyStoreLines(std::string_view lines, Store::Values& values, LogKeys& named) {
    pugi::xml_document document;
    std::optional<Store::Values> group;  // the values of an open group, which count only once it closes
    std::size_t groupNamed = 0;          // how many keys were named before it
    std::size_t taken = 0;
    for (std::size_t at = 0; at < lines.size();) {
        const std::size_t end = std::min(lines.find('\n', at), lines.size());
        const std::string_view line = lines.substr(at, end - at);
        const bool ended = end < lines.size();
        at = end + 1;
        if (!ended && (group || line == kGroupEnd)) break;  // a group whose end is torn
        if (line == kGroupStart) {
            if (group) named.forgetFrom(groupNamed);  // an earlier group that never closed was torn
            group.emplace();
            groupNamed = named.size();
        } else if (line == kGroupEnd) {
            if (!group) continue;
            for (auto& [key, value] : *group) values.insert_or_assign(key, std::move(value));
            group.reset();
        } else if (!applyLogLine(line, group ? *group : values, named) && parse(document, line)) {
            apply(document.first_child(), group ? *group : values);  // a line of the file, or of an older log
        }
        if (!group && ended) taken = at;
    }
    if (group) named.forgetFrom(groupNamed);
    return taken;
}

}  // namespace engine
