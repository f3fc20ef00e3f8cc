#include "engine/store/store_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <vector>

#include <pugixml.hpp>

#include "engine/base/crc32c.h"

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

template <typename Number>
bool read(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// An int as the file writes it, and nothing else: no sign but a minus, no leading zero.
bool readWritten(std::string_view shown, int& number) {
    if (!read(shown, number)) return false;
    std::array<char, 12> digits;
    return shown == std::string_view(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
}

// An element as the file writes it: its type, its name, and a value that is exactly one of that type. Anything else
// is damage.
bool applyElement(pugi::xml_node element, Store::Values& values) {
    const pugi::xml_attribute name = element.first_attribute(), shown = name.next_attribute();
    if (element.type() != pugi::node_element || std::string_view(name.name()) != "name") return false;
    const std::string_view type = element.name();
    if (type == "string") {
        const pugi::xml_node text = element.first_child();
        if (shown || (text && (text.type() != pugi::node_pcdata || text.next_sibling()))) return false;
        values[name.value()] = std::string(text.value());
        return true;
    }
    if (std::string_view(shown.name()) != "value" || shown.next_attribute()) return false;
    const std::string_view value = shown.value();
    if (int number = 0; type == "int" && readWritten(value, number)) {
        values[name.value()] = number;
    } else if (type == "boolean" && (value == "true" || value == "false")) {
        values[name.value()] = value == "true";
    } else {
        return false;
    }
    return true;
}

// One element that the file writes, as the only thing in the line.
bool applyElementLine(pugi::xml_document& document, std::string_view line, Store::Values& values) {
    return parse(document, line) && !document.first_child().next_sibling() &&
           applyElement(document.first_child(), values);
}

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

// A number in decimal, as std::to_chars writes it, for the lines that most writes are made of: its length is found
// from its highest bit, and its digits are written two at a time from the end.
char* writeDecimal(char* at, std::uint32_t number) {
    static constexpr std::uint32_t kTens[] = {0,       10,        100,        1'000,       10'000,
                                              100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};
    static constexpr auto kPairs = [] {
        std::array<char, 200> pairs{};
        for (int n = 0; n < 100; ++n) {
            pairs[2 * n] = static_cast<char>('0' + n / 10);
            pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
        }
        return pairs;
    }();
    const int guess = std::bit_width(number | 1) * 1233 >> 12;  // 1233 / 4096 is just over log10(2)
    char* const end = at + guess + 1 - (number < kTens[guess]);
    char* digit = end;
    for (; number >= 100; number /= 100) std::memcpy(digit -= 2, &kPairs[number % 100 * 2], 2);
    if (number >= 10) {
        std::memcpy(digit - 2, &kPairs[number * 2], 2);
    } else {
        digit[-1] = static_cast<char>('0' + number);
    }
    return end;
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

// The value of a line of the log, after its tab. `type` is that of a sealed line or of an earlier log's.
std::optional<Store::Value> logValue(char type, std::string_view shown) {
    if (int number = 0; (type == 'n' || type == 'i') && read(shown, number)) return number;
    if ((type == 'f' || type == 'b') && (shown == "0" || shown == "1")) return shown == "1";
    if (type == 't' || type == 's') {
        if (std::optional<std::string> text = logText(shown)) return std::move(*text);
    }
    return {};
}

// The tab and value that end a line, and its line end.
void appendLogValue(std::string& lines, const Store::Value& value) {
    lines += '\t';
    if (const int* whole = std::get_if<int>(&value)) {
        std::array<char, 12> digits;
        lines.append(digits.data(), std::to_chars(digits.begin(), digits.end(), *whole).ptr - digits.data());
    } else if (const bool* flag = std::get_if<bool>(&value)) {
        lines += *flag ? '1' : '0';
    } else {
        appendLogText(lines, std::get<std::string>(value));
    }
    lines += '\n';
}

constexpr std::size_t kCheckSize = 8;

void appendHex(std::string& lines, std::uint32_t number) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::array<char, kCheckSize> shown;
    for (std::size_t at = kCheckSize; at-- > 0; number >>= 4) shown[at] = kDigits[number & 0xf];
    lines.append(shown.data(), shown.size());
}

void appendCheck(std::string& lines, std::string_view of) { appendHex(lines, crc32c(of)); }

// Only as `appendHex` writes it.
bool readHex(std::string_view shown, std::uint32_t& number) {
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), number, 16);
    return shown.size() == kCheckSize && error == std::errc() && end == shown.data() + shown.size() &&
           std::none_of(shown.begin(), shown.end(), [](char c) { return c >= 'A' && c <= 'F'; });
}

bool checks(std::string_view of, std::string_view shown) {
    std::uint32_t check = 0;
    return readHex(shown, check) && check == crc32c(of);
}

// The lines of the file before its values and after them.
constexpr std::string_view kDocumentStart = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n";
constexpr std::string_view kDocumentEnd = "</map>\n";

constexpr std::string_view kGroupStart = "{";
constexpr char kGroupEnd = '}';

bool isTypeLetter(char c) { return c == 'n' || c == 'f' || c == 't'; }

// A line of the log as it is written now, before any seal.
struct LogLine {
    char type;
    std::uint32_t number;
    std::optional<std::string> key;  // given by a naming line
    Store::Value value;
};

std::optional<LogLine> readLogLine(std::string_view line) {
    const std::size_t tab = line.find('\t');
    if (line.empty() || tab == std::string_view::npos || !isTypeLetter(line.front())) return {};
    LogLine parsed{.type = line.front(), .number = 0};
    const std::string_view head = line.substr(1, tab - 1);
    const std::size_t equals = head.find('=');
    if (!read(head.substr(0, equals), parsed.number) || parsed.number == 0) return {};
    if (equals != std::string_view::npos && !(parsed.key = logText(head.substr(equals + 1)))) return {};
    std::optional<Store::Value> value = logValue(parsed.type, line.substr(tab + 1));
    if (!value) return {};
    parsed.value = std::move(*value);
    return parsed;
}

constexpr char kHeader = '#';

bool isSealedForm(std::string_view line) {
    const char c = line.empty() ? '\0' : line.front();
    return isTypeLetter(c) || c == kGroupStart.front() || c == kGroupEnd || c == kHeader;
}

// The check of the file that a header line of the log says it follows.
std::optional<std::uint32_t> readHeader(std::string_view line) {
    constexpr std::size_t kSize = 1 + kCheckSize + 1 + kCheckSize;
    std::uint32_t fileCheck = 0;
    if (line.size() != kSize || line[kSize - kCheckSize - 1] != '\t' ||
        !checks(line.substr(0, kSize - kCheckSize), line.substr(kSize - kCheckSize)) ||
        !readHex(line.substr(1, kCheckSize), fileCheck))
        return {};
    return fileCheck;
}

// A write whose every line is whole. Its values are put into the store if each line names its key or gives a number
// named for its type; what it names counts either way, so that a write passed over spoils none after it.
void applyWrite(const std::vector<LogLine>& lines, Store::Values& values, LogNames& names) {
    std::unordered_map<std::uint32_t, const LogLine*> namedHere;
    std::vector<std::string> keys;
    keys.reserve(lines.size());
    bool whole = true;
    for (const LogLine& line : lines) {
        if (line.key) {
            namedHere[line.number] = &line;
            keys.push_back(*line.key);
            continue;
        }
        const auto here = namedHere.find(line.number);
        const LogNames::Named* named = here == namedHere.end() ? names.find(line.number) : nullptr;
        const char type = here != namedHere.end() ? here->second->type : named ? named->type : '\0';
        whole = whole && type == line.type;
        keys.push_back(!whole ? std::string() : here != namedHere.end() ? *here->second->key : named->key);
    }
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].key) names.name(lines[n].number, keys[n], lines[n].type);
        if (whole) values.insert_or_assign(std::move(keys[n]), lines[n].value);
    }
}

// A line with a tab before its value and one before its check, which no line of a group has.
bool isSealedLine(std::string_view line) {
    return line.size() > kCheckSize + 1 && line[line.size() - kCheckSize - 1] == '\t' &&
           line.find('\t') < line.size() - kCheckSize - 1;
}

void applySealedLine(std::string_view line, Store::Values& values, LogNames& names) {
    const std::size_t sealAt = line.size() - kCheckSize;
    if (!checks(line.substr(0, sealAt), line.substr(sealAt))) return;
    if (std::optional<LogLine> read = readLogLine(line.substr(0, sealAt - 1)))
        applyWrite({std::move(*read)}, values, names);
}

// `group` runs from its opening marker to its closing one, and `shown` is the check that follows.
void applyGroup(std::string_view group, std::string_view shown, Store::Values& values, LogNames& names) {
    if (!checks(group, shown)) return;
    std::vector<LogLine> lines;
    const std::string_view within = group.substr(kGroupStart.size() + 1, group.size() - kGroupStart.size() - 2);
    for (std::size_t at = 0; at < within.size();) {
        const std::size_t end = within.find('\n', at);
        std::optional<LogLine> line =
            end == std::string_view::npos ? std::nullopt : readLogLine(within.substr(at, end - at));
        if (!line) return;
        lines.push_back(std::move(*line));
        at = end + 1;
    }
    applyWrite(lines, values, names);
}

// The lines of earlier logs, which carry no check: XML elements, and short lines that name a key by the order of its
// first line, between the markers of a group. Taken until a line cannot be read, since a line lost would move what
// every later one names.
class EarlierLines {
public:
    explicit EarlierLines(Store::Values& values) : values_(values) {}

    // False once a line could not be read.
    bool take(std::string_view line) {
        if (ended_) return false;
        if (line == kStart) {
            if (group_) forgetGroupNames();  // an earlier group that never closed was torn
            group_.emplace();
            groupNamed_ = byNumber_.size();
        } else if (line == kEnd && group_) {
            for (auto& [key, value] : *group_) values_.insert_or_assign(key, std::move(value));
            group_.reset();
        } else if (!applyShortLine(line) && !applyElementLine(document_, line, group_ ? *group_ : values_)) {
            end();
        }
        return !ended_;
    }
    // No more lines are taken, nor an open group.
    void end() {
        ended_ = true;
        if (group_) forgetGroupNames();
        group_.reset();
    }
    bool inGroup() const { return group_.has_value(); }

private:
    static constexpr std::string_view kStart = "<group>", kEnd = "</group>";

    bool applyShortLine(std::string_view line) {
        const std::size_t tab = line.find('\t');
        if (line.empty() || tab == std::string_view::npos) return false;
        const bool numbered = line.front() == 'I' || line.front() == 'B' || line.front() == 'S';
        const char type = numbered ? static_cast<char>(line.front() - 'A' + 'a') : line.front();
        if (type != 'i' && type != 'b' && type != 's') return false;
        const std::string_view name = line.substr(1, tab - 1);
        std::optional<std::string> key;
        if (std::uint32_t number = 0; !numbered) {
            key = logText(name);
        } else if (read(name, number) && number >= 1 && number <= byNumber_.size()) {
            key = *byNumber_[number - 1];
        }
        std::optional<Store::Value> value = logValue(type, line.substr(tab + 1));
        if (!key || !value) return false;
        if (!numbered) {
            if (auto [entry, added] = named_.emplace(*key); added) byNumber_.push_back(&*entry);
        }
        (group_ ? *group_ : values_).insert_or_assign(std::move(*key), std::move(*value));
        return true;
    }

    void forgetGroupNames() {
        for (; byNumber_.size() > groupNamed_; byNumber_.pop_back()) named_.erase(named_.find(*byNumber_.back()));
    }

    Store::Values& values_;
    pugi::xml_document document_;
    std::optional<Store::Values> group_;  // the values of an open group, which count only once it closes
    std::set<std::string, std::less<>> named_;
    std::vector<const std::string*> byNumber_;  // from 1
    std::size_t groupNamed_ = 0;                // how many keys were named before the open group
    bool ended_ = false;
};

}  // namespace

void LogNames::name(std::uint32_t number, std::string key, char type) {
    if (const auto had = numberOf_.find(key); had != numberOf_.end() && had->second != number)
        byNumber_.erase(had->second);
    if (const auto held = byNumber_.find(number); held != byNumber_.end() && held->second.key != key)
        numberOf_.erase(held->second.key);
    numberOf_[key] = number;
    byNumber_[number] = {std::move(key), type};
}

const LogNames::Named* LogNames::find(std::uint32_t number) const {
    const auto named = byNumber_.find(number);
    return named == byNumber_.end() ? nullptr : &named->second;
}

char storeTypeLetter(const Store::Value& value) {
    return std::holds_alternative<int>(value) ? kStoreIntLetter : std::holds_alternative<bool>(value) ? 'f' : 't';
}

void appendStoreLine(std::string& lines, std::uint32_t number, std::string_view key, const Store::Value& value) {
    constexpr std::size_t kShortKey = 64;
    if (!std::holds_alternative<std::string>(value) && key.size() <= kShortKey && plainInLog(key)) {
        // A number under a plain key, the most usual naming line, is put together first and added in one step.
        std::array<char, kShortKey + 32> line;
        char* at = line.data();
        *at++ = storeTypeLetter(value);
        at = std::to_chars(at, at + 10, number).ptr;
        *at++ = '=';
        at = std::copy(key.begin(), key.end(), at);
        *at++ = '\t';
        if (const int* whole = std::get_if<int>(&value)) {
            at = std::to_chars(at, at + 11, *whole).ptr;
        } else {
            *at++ = std::get<bool>(value) ? '1' : '0';
        }
        *at++ = '\n';
        lines.append(line.data(), at - line.data());
        return;
    }
    std::array<char, 12> digits;
    lines += storeTypeLetter(value);
    lines.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr - digits.data());
    lines += '=';
    appendLogText(lines, key);
    appendLogValue(lines, value);
}

void appendStoreLine(std::string& lines, std::uint32_t number, const Store::Value& value) {
    std::array<char, kLongestIntLine> line;
    if (const int* whole = std::get_if<int>(&value)) {
        lines.append(line.data(), writeStoreLine(line.data(), number, *whole) - line.data());
        return;
    }
    char* at = line.data();
    *at++ = storeTypeLetter(value);
    lines.append(line.data(), std::to_chars(at, at + 10, number).ptr - line.data());
    appendLogValue(lines, value);
}

char* writeStoreLine(char* at, std::uint32_t number, int value) {
    *at++ = kStoreIntLetter;
    at = writeDecimal(at, number);
    *at++ = '\t';
    if (value < 0) *at++ = '-';
    at = writeDecimal(at, value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value));
    *at++ = '\n';
    return at;
}

void sealStoreLine(std::string& line) {
    line.back() = '\t';
    appendCheck(line, line);
    line += '\n';
}

void openStoreGroup(std::string& lines) {
    lines += kGroupStart;
    lines += '\n';
}

void closeStoreGroup(std::string& lines) {
    lines += kGroupEnd;
    appendCheck(lines, lines);
    lines += '\n';
}

std::string storeDocument(const Store::Values& values) {
    std::string text(kDocumentStart);
    for (const auto& [key, value] : values) appendElement(text, key, value);
    return text += kDocumentEnd;
}

std::optional<Store::Values> parseStoreDocument(std::string_view text) {
    pugi::xml_document document;
    if (!text.starts_with(kDocumentStart) || !text.ends_with(kDocumentEnd) || !parse(document, text)) return {};
    const pugi::xml_node map = document.first_child();
    if (std::string_view(map.name()) != "map" || map.next_sibling()) return {};
    // The file gives its keys in their order, so that a key out of it is damage too.
    Store::Values values;
    for (const pugi::xml_node element : map) {
        const std::string_view key = element.attribute("name").value();
        if ((!values.empty() && key <= values.rbegin()->first) || !applyElement(element, values)) return {};
    }
    return values;
}

void applyStoreElements(std::string_view text, Store::Values& values) {
    pugi::xml_document document;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        applyElementLine(document, text.substr(at, end - at), values);
        at = end + 1;
    }
}

std::uint32_t storeFileCheck(std::string_view document) { return crc32c(document); }

void appendStoreHeader(std::string& lines, std::uint32_t fileCheck) {
    for (int copy = 0; copy < 2; ++copy) {
        if (copy > 0) lines += "#\n";  // apart, so that no damaged line end joins the two
        const std::size_t from = lines.size();
        lines += kHeader;
        appendHex(lines, fileCheck);
        lines += '\t';
        appendCheck(lines, std::string_view(lines).substr(from));
        lines += '\n';
    }
}

std::optional<StoreHeader> readStoreHeader(std::string_view log) {
    std::optional<StoreHeader> header;
    for (std::size_t at = 0, end; at < log.size() && log[at] == kHeader && (end = log.find('\n', at)) != log.npos;
         at = end + 1) {
        if (!header) {
            if (const std::optional<std::uint32_t> check = readHeader(log.substr(at, end - at))) header = {*check, 0};
        }
        if (header) header->size = end + 1;
    }
    return header;
}

std::size_t applyStoreLog(std::string_view log, Store::Values& values, LogNames& names,
                          std::optional<std::uint32_t> fileCheck) {
    EarlierLines earlier(values);
    constexpr std::size_t kNoGroup = std::string_view::npos;
    std::size_t groupStart = kNoGroup;  // where an open group's marker is
    std::size_t taken = 0;
    bool begun = false, ranked = false;  // whether a write was taken or met, and a header for the file
    for (std::size_t at = 0, end; (end = log.find('\n', at)) != std::string_view::npos; at = end + 1) {
        const std::string_view line = log.substr(at, end - at);
        if (!isSealedForm(line)) {
            if (groupStart == kNoGroup && earlier.take(line)) begun = true;  // within a group, its check tells
        } else if (line.front() == kHeader) {
            earlier.end();
            if (!begun && !ranked && fileCheck && readHeader(line) == fileCheck) {
                std::uint32_t number = 0;
                for (const auto& [key, value] : values) names.name(++number, key, storeTypeLetter(value));
                ranked = true;
            }
        } else {
            earlier.end();
            begun = true;
            if (line == kGroupStart) {
                groupStart = at;  // an earlier group that never closed was torn or damaged
            } else if (line.front() == kGroupEnd) {
                if (groupStart != kNoGroup)
                    applyGroup(log.substr(groupStart, at + 1 - groupStart), line.substr(1), values, names);
                groupStart = kNoGroup;
            } else if (isSealedLine(line)) {
                groupStart = kNoGroup;  // a group before it lost its end
                applySealedLine(line, values, names);
            }
        }
        if (groupStart == kNoGroup && !earlier.inGroup()) taken = end + 1;
    }
    return taken;
}

}  // namespace engine
