#include "data/save_image.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "data/player_records.h"
#include "data/save_key_list.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/store/store.h"

namespace {

constexpr std::string_view kIntOpener = "<int name=\"";
constexpr std::string_view kBoolOpener = "<boolean name=\"";
constexpr std::string_view kValueOpener = "value=\"";
constexpr std::string_view kIndent = "    ";

// One stored value, as a piece of some text.
struct Entry {
    std::string_view opener, key, value;
    bool closed;  // false when the text ends before the element does
};

void store(const GameControl::StoredInt& key, int value) { GameControl::setStoredInt(key, value); }
void store(const GameControl::StoredBool& key, bool value) { GameControl::setStoredBool(key, value); }

std::string lineOf(std::string_view opener, std::string_view key, std::string_view value) {
    return fmt::format("{}{}\" {}{}\" />\n", opener, key, kValueOpener, value);
}

// Takes what precedes the next double quote from the front of `rest`, and the quote with it.
std::optional<std::string_view> takeUpToQuote(std::string_view& rest) {
    const auto quote = rest.find('"');
    if (quote == rest.npos) return std::nullopt;
    const auto taken = rest.substr(0, quote);
    rest.remove_prefix(quote + 1);
    return taken;
}

// `element` runs from its "<" up to its ">".
std::optional<Entry> parseEntry(std::string_view element, bool closed) {
    const auto opener = element.starts_with(kIntOpener) ? kIntOpener : kBoolOpener;
    if (!element.starts_with(opener)) return std::nullopt;
    element.remove_prefix(opener.size());

    const auto key = takeUpToQuote(element);
    if (!key || element.empty() || !element.substr(1).starts_with(kValueOpener)) return std::nullopt;
    element.remove_prefix(1 + kValueOpener.size());

    const auto value = takeUpToQuote(element);
    if (!value) return std::nullopt;
    return Entry{opener, *key, *value, closed};
}

std::vector<Entry> entriesOf(std::string_view text) {
    std::vector<Entry> entries;
    for (auto start = text.find('<'); start != text.npos;) {
        const auto end = text.find('>', start);
        if (const auto entry = parseEntry(text.substr(start, end - start), end != text.npos)) entries.push_back(*entry);
        start = text.find('<', end);
    }
    return entries;
}

// The leading digits with their sign; 0 when there are none, or too many for an int.
int leadingNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::optional<int> findInt(std::string_view text, std::string_view key) {
    for (const Entry& entry : entriesOf(text)) {
        if (entry.opener == kIntOpener && entry.key == key) return leadingNumber(entry.value);
    }
    return std::nullopt;
}

constexpr std::string_view kTextOpener = "<string name=\"";
constexpr std::string_view kTextCloser = "</string";

using Write = std::variant<std::pair<GameControl::StoredInt, int>, std::pair<GameControl::StoredBool, bool>>;

// What a downloaded copy would write, or why it may not.
struct Reading {
    std::vector<Write> writes;
    std::string refusal;
};

Reading refused(std::string why) { return {{}, std::move(why)}; }

std::optional<Write> writeOf(const Entry& entry, std::string& refusal) {
    const auto recognised = SaveKey::List::recognise(entry.key);
    if (!recognised) {
        refusal = fmt::format("\"{}\" is no key of the game", entry.key);
        return std::nullopt;
    }
    if (entry.opener == kIntOpener) {
        const auto* key = std::get_if<GameControl::StoredInt>(&recognised->key);
        const auto value = SaveKey::readStoredInt(entry.value);
        if (key && value && recognised->values.holds(*value)) return Write{std::pair(*key, *value)};
    } else if (const auto* key = std::get_if<GameControl::StoredBool>(&recognised->key)) {
        if (entry.value == "true" || entry.value == "false") return Write{std::pair(*key, entry.value == "true")};
    }
    refusal = SaveKey::unheldValue(entry.key, entry.value);
    return std::nullopt;
}

// Every element between the map's markers is an int, a bool or a text of the game's own keys, each key once, and
// each value of its key's type and within its range. Texts are not taken. The load is decided on the first progress
// counter of the text, so that one must be the map's own: a copy is never taken for newer than it is.
Reading readCopy(std::string_view text) {
    if (text.find('\0') != text.npos) return refused("it holds a NUL byte");
    const auto opened = text.find("<map>");
    const auto closed = opened == text.npos ? text.npos : text.find("</map>", opened);
    if (closed == text.npos) return refused("it has no map");
    const std::string_view map = text.substr(opened + 5, closed - opened - 5);

    Reading reading;
    std::set<std::string_view> keys;
    for (auto start = map.find('<'); start != map.npos; start = map.find('<', start + 1)) {
        const auto end = map.find('>', start);
        if (end == map.npos) return refused("an element is cut off");
        const std::string_view element = map.substr(start, end - start);
        if (element.starts_with(kTextOpener) || element.starts_with(kTextCloser)) continue;
        const auto entry = parseEntry(element, true);
        if (!entry) return refused(fmt::format("\"{}>\" is no entry of a save", element));
        if (!keys.insert(entry->key).second) return refused(fmt::format("\"{}\" comes twice", entry->key));
        auto write = writeOf(*entry, reading.refusal);
        if (!write) return refused(reading.refusal);
        reading.writes.push_back(std::move(*write));
    }
    const auto counter = findInt(map, SaveKey::kProgressCounter.spelling);
    if (!counter) return refused("its map holds no progress counter");
    if (*counter != findInt(text, SaveKey::kProgressCounter.spelling))
        return refused("a progress counter stands outside its map");
    return reading;
}

std::optional<Reading> acceptedCopy(std::string_view text) {
    Reading reading = readCopy(text);
    if (reading.refusal.empty()) return reading;
    engine::log("Refused the copy of the save from the server: {}", reading.refusal);
    return std::nullopt;
}

// Drops the entry's old line, if it has one, and appends the new one.
void replaceLine(std::string& image, const Entry& entry) {
    const auto start = image.find(fmt::format("{}{}{}\"", kIndent, entry.opener, entry.key));
    if (start != image.npos) {
        const auto end = image.find('\n', start);
        image.erase(start, end == image.npos ? end : end + 1 - start);
    }
    image += kIndent;
    image += lineOf(entry.opener, entry.key, entry.value);
}

}  // namespace

namespace GameControl {

std::string GetChanneAndroidSavaData() { return engine::store().currentFile().string(); }

std::string FindFuncName(std::string_view text, std::string_view start, std::string_view end) {
    const auto opened = text.find(start);
    if (opened == text.npos) return {};
    text.remove_prefix(opened + start.size());
    const auto closed = text.find(end);
    return closed == text.npos ? std::string() : std::string(text.substr(0, closed));
}

// An image that lacked values would replace the server's whole copy with a part, so a file that is stale or has no
// markers gives none. Between the markers of an empty store there is still a line feed.
void AndroidDataRead() {
    std::string image;
    if (engine::store().flush()) {
        const std::string file = engine::readFile(GetChanneAndroidSavaData()).value_or("");
        image = FindFuncName(file.substr(0, file.find('\0')), "<map>", "</map>");
    }
    DataGameSave.SaveImage = image.empty() ? kNoSaveImage : image;
    DataGameSave.SaveJournal.clear();
}

void AddInitData(std::string_view key, int value) {
    DataGameSave.SaveJournal += lineOf(kIntOpener, key, std::to_string(value));
}

void AddBoolData(std::string_view key, bool value) {
    DataGameSave.SaveJournal += lineOf(kBoolOpener, key, value ? "true" : "false");
}

void ClearAndroidData() {
    if (DataGameSave.SaveImage == kNoSaveImage) return;
    const auto changes = entriesOf(DataGameSave.SaveJournal);
    for (const auto opener : {kIntOpener, kBoolOpener}) {
        for (const Entry& change : changes) {
            if (change.opener == opener) replaceLine(DataGameSave.SaveImage, change);
        }
    }
    DataGameSave.SaveJournal.clear();
}

}  // namespace GameControl

namespace AdAndAnalysis {

bool CanDownSaveData(std::string_view text) { return acceptedCopy(text).has_value(); }

bool DownSaveData(std::string_view text) {
    const std::optional<Reading> reading = acceptedCopy(text);
    if (!reading) return false;
    // A crash in the middle must not leave the server's counter beside local balances, which would both mix the two
    // saves and refuse the load from then on as not newer.
    const GameControl::SaveTogether together;
    for (const Write& write : reading->writes) {
        std::visit([](const auto& keyAndValue) { store(keyAndValue.first, keyAndValue.second); }, write);
    }
    return true;
}

int FindServerDataId(std::string_view text) { return findInt(text, SaveKey::kProgressCounter.spelling).value_or(0); }

int FindServerNameDataId(std::string_view text, const SaveKey::Int<>& key) {
    return findInt(text, key.spelling).value_or(-1);
}

}  // namespace AdAndAnalysis
