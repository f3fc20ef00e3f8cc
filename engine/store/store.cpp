// A write appends one line to prefs.log, and a group its lines between two markers in one go, each with a check of
// its bytes. The log gives a key of prefs.xml by its number there; another key's first line in the log gives it whole
// with a number, and its later lines give the number. A flush folds the log into prefs.xml and its spare copy, each
// replaced in one step, and only then empties it down to a header that gives the check of the new file: at any moment
// either file plus the log holds every value, and the log tells which file it follows.
#include "engine/store/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/store/key_index.h"
#include "engine/store/store_format.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFile = "prefs.xml";
constexpr const char* kSpare = "prefs.spare.xml";
constexpr const char* kLog = "prefs.log";

// The log may take as many writes as the file has values, sixteen times over, which keeps the share of a fold the same
// for each write however large the store, and for a group the same as for a value. Its size is held too, at a bound
// that only groups of many values or long texts can reach.
constexpr std::size_t kWritesToValuesRatio = 16;
constexpr std::size_t kLeastWriteLimit = 20'000;
constexpr std::size_t kLogToFileRatio = 512;
constexpr std::size_t kLeastLogLimit = 32 << 20;

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (isOpen()) ::close(descriptor_);
    }

    bool isOpen() const { return descriptor_ >= 0; }
    bool lock() const { return ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0; }
    bool sync() const { return ::fsync(descriptor_) == 0; }
    bool cutTo(std::size_t size) const { return ::ftruncate(descriptor_, static_cast<off_t>(size)) == 0; }

    bool writeAt(std::size_t offset, std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::pwrite(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
            if (written < 0) return false;
            offset += written;
            bytes.remove_prefix(written);
        }
        return true;
    }

private:
    int descriptor_;
};

// A draft that the disc refused is taken away again, so that a full disc is left no fuller.
bool replaceFile(const fs::path& path, std::string_view contents) {
    const fs::path draft = path.string() + ".new";
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.isOpen() && file.writeAt(0, contents) && file.sync() && ::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    const int error = errno;  // for the report of the failure
    ::unlink(draft.c_str());
    errno = error;
    return false;
}

[[noreturn]] void refuse(const fs::path& folder, std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot use the save folder {}: {}", folder.string(), reason));
}

const fs::path& made(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) refuse(folder, error.message());
    return folder;
}

// What a file of the store gave.
struct Reading {
    Store::Values values;
    std::uint32_t check = 0;  // of the text, when it was read whole
    bool whole = false;       // it was there and read in full
    bool damaged = false;     // it was there and could not be read in full; `values` holds its whole lines
};

// An unreadable file is kept under another name, for whoever wants to rescue it, and its whole lines are taken.
Reading readOrSetAside(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) return {};
    const std::string text = readFile(path).value_or("");
    if (auto values = parseStoreDocument(text)) return {std::move(*values), storeFileCheck(text), true};

    Reading reading{.damaged = true};
    applyStoreElements(text, reading.values);
    fs::path aside;
    for (int n = 1; aside.empty() || fs::exists(aside, error); ++n)
        aside = fmt::format("{}.unreadable-{}", path.string(), n);
    fs::rename(path, aside, error);
    if (error) refuse(path.parent_path(), error.message());
    log("{} is unreadable and was set aside as {}, keeping the {} values that could be read", path.string(),
        aside.filename().string(), reading.values.size());
    return reading;
}

}  // namespace

struct Store::State {
    fs::path folder;
    OpenFile folderLock{made(folder), O_RDONLY | O_DIRECTORY};
    OpenFile changes{folder / kLog, O_WRONLY | O_CREAT};
    Values values;
    KeyIndex index;
    std::size_t logSize = 0;
    std::size_t logLimit = kLeastLogLimit;
    std::size_t logWrites = 0;
    std::size_t writeLimit = kLeastWriteLimit;
    bool fileIsCurrent = false;
    bool failing = false;  // the disc refused the last write, so some values may be in memory only
    bool frozen = false;
    bool salvaged = false;
    int groupDepth = 0;
    std::string groupLines;  // the open group as it will be written: its start and what it has set, in order
    // What the open group has set since it was last read: looked up all together, so that the lookups overlap, when
    // the group is read or closes.
    struct Setting {
        std::uint64_t hash;
        std::size_t keyStart, keySize;  // in `settingKeys`
        Value value;
    };
    std::vector<Setting> settings;
    std::string settingKeys;
    std::uint32_t namedKeys = 0;  // the highest number that the log has given a key
    // What the write being made names, with the number and type that each key had before, and the highest number then.
    struct Naming {
        Values::value_type* entry;
        std::uint32_t number;
        char type;
    };
    std::vector<Naming> namedInWrite;
    std::uint32_t namedBeforeWrite = 0;
    // An empty log begins with the check of the file that it follows, whose keys its lines then give by number.
    bool headerPending = false;
    std::uint32_t fileCheck = 0;
    std::string headed;  // the first write to the log, after its header
    std::string line;    // the write of a value outside a group, kept for its room
    std::function<void(bool)> watcher;
    std::function<void()> beforeWrite;

    void setFailing(bool now) {
        if (failing == now) return;
        failing = now;
        if (watcher) watcher(now);
    }

    void noteFailure() {
        if (!failing) log("Cannot save to {}: {}", folder.string(), std::strerror(errno));
        setFailing(true);
    }

    // What the disc took of a refused write is cut away, so that no part of it is read as written, and what it
    // named has the number it had before.
    bool append(std::string_view lines) {
        if (beforeWrite) beforeWrite();
        if (headerPending) {
            headed.clear();
            appendStoreHeader(headed, fileCheck);
            headed += lines;
            lines = headed;
        }
        const bool written = changes.writeAt(logSize, lines);
        if (written) {
            logSize += lines.size();
            ++logWrites;
            headerPending = false;
        } else {
            changes.cutTo(logSize);
            for (auto naming = namedInWrite.rbegin(); naming != namedInWrite.rend(); ++naming) {
                KeyIndex::Slot& slot = *index.find(naming->entry->first);
                slot.number = naming->number;
                slot.type = naming->type;
            }
            if (!namedInWrite.empty()) namedKeys = namedBeforeWrite;
        }
        namedInWrite.clear();
        return written;
    }

    // The key by its number once the log has named it for the value's type, and named anew when not.
    void addLine(std::string& lines, KeyIndex::Slot& slot) {
        const char type = storeTypeLetter(slot.entry->second);
        if (slot.number && slot.type == type) return appendStoreLine(lines, slot.number, slot.entry->second);
        if (namedInWrite.empty()) namedBeforeWrite = namedKeys;
        namedInWrite.push_back({slot.entry, slot.number, slot.type});
        if (!slot.number) slot.number = ++namedKeys;
        slot.type = type;
        appendStoreLine(lines, slot.number, slot.entry->first, slot.entry->second);
    }

    // The file's keys by their order in the file, which is `fileCheck`'s, for a log yet to be written.
    void numberByFile() {
        std::uint32_t number = 0;
        for (auto& [key, value] : values) {
            KeyIndex::Slot& slot = *index.find(key);
            slot.number = ++number;
            slot.type = storeTypeLetter(value);
        }
        namedKeys = number;
        headerPending = true;
    }

    // The header of the log that a fold has just emptied, so that the file's check is known however the game ends.
    // Should the disc refuse it, the first write gives it.
    void writeHeader() {
        headed.clear();
        appendStoreHeader(headed, fileCheck);
        if (!changes.writeAt(0, headed)) return void(changes.cutTo(0));
        logSize = headed.size();
        headerPending = false;
    }

    // Gives the key's slot when the value changed it, or when the disc has to be tried again.
    KeyIndex::Slot* change(std::string_view key, std::uint64_t hash, Value&& value);
    // A value, or an int without a visit of a variant on the way.
    template <typename Given>
    void setInGroup(std::string_view key, Given&& value) {
        const std::uint64_t hash = KeyIndex::hashOf(key);
        index.prefetch(hash);
        settings.emplace_back(hash, settingKeys.size(), key.size(), std::forward<Given>(value));
        settingKeys += key;
    }
    // What the group has set goes into memory, and its lines into the group's.
    void settle();

    // After a write to the log: a failing disc is tried again with the whole file, and a long log is folded into it.
    bool wantsFlush() const { return failing || logWrites > writeLimit || logSize > logLimit; }
};

KeyIndex::Slot* Store::State::change(std::string_view key, std::uint64_t hash, Value&& value) {
    KeyIndex::Slot* slot = index.find(key, hash);
    if (!slot) {
        slot = &index.add(*values.emplace(std::string(key), std::move(value)).first, hash);
    } else if (Value& now = slot->entry->second; std::holds_alternative<int>(now) && value.index() == 0) {
        if (std::get<int>(now) == std::get<int>(value) && !failing) return nullptr;  // the usual case, without a visit
        std::get<int>(now) = std::get<int>(value);
    } else if (now != value || failing) {
        now = std::move(value);
    } else {
        return nullptr;
    }
    fileIsCurrent = false;
    return slot;
}

void Store::State::settle() {
    if (settings.empty()) return;
    for (const Setting& setting : settings) index.prefetchEntry(setting.hash);
    // An int by its number, the usual line, is written in place, in room made for all that are left; any other line
    // is added after the lines before it.
    std::size_t end = groupLines.size();
    for (std::size_t n = 0; n < settings.size(); ++n) {
        Setting& setting = settings[n];
        const std::string_view key(settingKeys.data() + setting.keyStart, setting.keySize);
        KeyIndex::Slot* slot = index.find(key, setting.hash);
        int* now = slot ? std::get_if<int>(&slot->entry->second) : nullptr;
        const int* next = std::get_if<int>(&setting.value);
        const bool byNumber = now && next && slot->number && slot->type == kStoreIntLetter;
        if (byNumber) {  // the usual case, an int held and named as one, without a visit
            if (*now == *next && !failing) continue;
            *now = *next;
            fileIsCurrent = false;
        } else if (!(slot = change(key, setting.hash, std::move(setting.value)))) {
            continue;
        }
        if (const int* whole = std::get_if<int>(&slot->entry->second);
            whole && slot->number && slot->type == kStoreIntLetter) {
            if (groupLines.size() < end + kLongestIntLine)
                groupLines.resize(end + (settings.size() - n) * kLongestIntLine);
            end = writeStoreLine(groupLines.data() + end, slot->number, *whole) - groupLines.data();
        } else {
            groupLines.resize(end);
            addLine(groupLines, *slot);
            end = groupLines.size();
        }
    }
    groupLines.resize(end);
    settings.clear();
    settingKeys.clear();
}

Store::Store(const fs::path& folder) : state_(new State{folder}) {
    State& s = *state_;
    if (!s.folderLock.isOpen() || !s.changes.isOpen()) refuse(folder, std::strerror(errno));
    if (!s.folderLock.lock()) refuse(folder, "the game is already running on it");

    const auto lines = readFile(folder / kLog);
    if (!lines) refuse(folder, "its log cannot be read");
    // The log names the file that it follows. Where prefs.xml is not that file and the spare is, prefs.xml was
    // damaged and the spare is read in its place; where neither is, a fold was cut short after replacing both, and
    // prefs.xml is read as it is. A log that names none, as an earlier game left it after a fold, leaves it at that.
    const std::optional<StoreHeader> header = readStoreHeader(*lines);
    const auto followed = [&](const Reading& reading) {
        return reading.whole && (!header || reading.check == header->fileCheck);
    };
    Reading file = readOrSetAside(folder / kFile);
    Reading spare = followed(file) ? Reading{} : readOrSetAside(folder / kSpare);
    Reading* read = followed(file)    ? &file
                    : followed(spare) ? &spare
                    : file.whole      ? &file
                    : spare.whole     ? &spare
                                      : nullptr;
    if (read) {
        s.values = std::move(read->values);
    } else {
        // The spare is replaced before the file, so where the two differ it is the newer.
        s.values = std::move(file.values);
        for (auto& [key, value] : spare.values) s.values.insert_or_assign(key, std::move(value));
        s.salvaged = file.damaged || spare.damaged;
    }
    if (read == &spare && file.whole)
        log("{} is not the file that its log follows, and its spare is read", (folder / kFile).string());

    // A torn last line or group is cut away, so that no whole line of it is left behind a shorter write.
    LogNames names;
    const std::optional<std::uint32_t> fileCheck = read ? std::optional(read->check) : std::nullopt;
    s.logSize = applyStoreLog(std::string_view(*lines).substr(0, lines->rfind('\n') + 1), s.values, names, fileCheck);
    if (s.logSize < lines->size() && !s.changes.cutTo(s.logSize)) refuse(folder, "its torn log cannot be cut back");
    s.logWrites = std::count(lines->begin(), lines->begin() + s.logSize, '\n');  // a group counts as its lines here
    s.fileIsCurrent =
        read == &file && (s.logSize == 0 || (header && header->fileCheck == file.check && s.logSize == header->size));
    for (auto& entry : s.values) s.index.add(entry);
    if (s.logSize == 0 && fileCheck) {
        s.fileCheck = *fileCheck;
        s.numberByFile();
    }
    for (const auto& [number, named] : names.all()) {
        s.namedKeys = std::max(s.namedKeys, number);
        if (KeyIndex::Slot* slot = s.index.find(named.key)) {  // unless none of its values could be taken
            slot->number = number;
            slot->type = named.type;
        }
    }
    // What was read is written out at once where prefs.xml is not it, or no whole copy is left in its place.
    if (s.salvaged || read == &spare) flush();
}

Store::~Store() {
    state_->watcher = nullptr;
    flush();
}

const Store::Value* Store::find(std::string_view key) const {
    state_->settle();
    const KeyIndex::Slot* slot = state_->index.find(key);
    return slot ? &slot->entry->second : nullptr;
}

const Store::Values& Store::values() const {
    state_->settle();
    return state_->values;
}

int Store::getInt(std::string_view key, int fallback) const {
    const Value* value = find(key);
    if (const int* number = std::get_if<int>(value)) return *number;
    if (const bool* flag = std::get_if<bool>(value)) return *flag;
    return fallback;
}

bool Store::getBool(std::string_view key, bool fallback) const { return getInt(key, fallback) != 0; }

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const std::string* text = std::get_if<std::string>(find(key));
    return text ? *text : std::string(fallback);
}

void Store::setInt(std::string_view key, int value) {
    if (state_->groupDepth > 0 && !state_->frozen) return state_->setInGroup(key, value);
    set(key, value);
}

void Store::set(std::string_view key, Value value) {
    State& s = *state_;
    if (s.frozen) return;
    if (s.groupDepth > 0) return s.setInGroup(key, std::move(value));
    if (KeyIndex::Slot* slot = s.change(key, KeyIndex::hashOf(key), std::move(value))) {
        s.line.clear();
        s.addLine(s.line, *slot);
        sealStoreLine(s.line);
        if (!s.append(s.line)) s.noteFailure();
        if (s.wantsFlush()) flush();
    }
}

Store::Group::Group(Store& store) : store_(store) {
    if (store.state_->groupDepth++ == 0) openStoreGroup(store.state_->groupLines);
}
Store::Group::~Group() { store_.closeGroup(); }
bool Store::inGroup() const { return state_->groupDepth > 0; }

// A group that the disc refuses is in memory, whole, and goes into the file with everything else once the disc
// takes writes again.
void Store::closeGroup() {
    State& s = *state_;
    if (--s.groupDepth > 0) return;
    s.settle();
    const bool empty = s.groupLines.find('\n') + 1 == s.groupLines.size();
    closeStoreGroup(s.groupLines);
    const bool written = empty || s.append(s.groupLines);
    s.groupLines.clear();
    if (!written) s.noteFailure();
    if (!empty && s.wantsFlush()) flush();
}

void Store::freeze() { state_->frozen = true; }
bool Store::frozen() const { return state_->frozen; }
bool Store::salvaged() const { return state_->salvaged; }
bool Store::failing() const { return state_->failing; }
void Store::watchFailing(std::function<void(bool)> watcher) { state_->watcher = std::move(watcher); }
void Store::beforeEachWrite(std::function<void()> hook) { state_->beforeWrite = std::move(hook); }

bool Store::flush() {
    State& s = *state_;
    if (s.fileIsCurrent) return true;
    if (s.groupDepth > 0) return !s.failing;  // the file would hold half the group
    if (s.beforeWrite) s.beforeWrite();
    const std::string document = storeDocument(s.values);
    if (!replaceFile(s.folder / kSpare, document) || !replaceFile(s.folder / kFile, document) || !s.folderLock.sync() ||
        !s.changes.cutTo(0)) {
        // The log may now follow a file that is no longer there: the keys it holds are named again.
        s.index.forgetNumbers();
        s.namedKeys = 0;
        s.noteFailure();
        return false;
    }
    s.logSize = 0;
    s.logWrites = 0;
    s.fileCheck = storeFileCheck(document);
    s.numberByFile();
    s.writeHeader();
    s.logLimit = std::max(kLeastLogLimit, kLogToFileRatio * document.size());
    s.writeLimit = std::max(kLeastWriteLimit, kWritesToValuesRatio * s.values.size());
    s.fileIsCurrent = true;
    if (s.failing) log("Saving to {} works again", s.folder.string());
    s.setFailing(false);
    return true;
}

fs::path Store::currentFile() {
    flush();
    return state_->folder / kFile;
}

}  // namespace engine
