// A write appends one line to prefs.log. A flush folds the log into prefs.xml and its spare copy, each replaced in one
// step, and only then empties it: at any moment either file plus the log holds every value.
#include "engine/store/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/store/store_format.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFile = "prefs.xml";
constexpr const char* kSpare = "prefs.spare.xml";
constexpr const char* kLog = "prefs.log";

// The log may grow in step with the file, which keeps the cost of folding the same for each write.
constexpr std::size_t kLogToFileRatio = 16;
constexpr std::size_t kLeastLogLimit = 1 << 20;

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

bool replaceFile(const fs::path& path, std::string_view contents) {
    const fs::path draft = path.string() + ".new";
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    return file.isOpen() && file.writeAt(0, contents) && file.sync() && ::rename(draft.c_str(), path.c_str()) == 0;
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
    bool whole = false;    // it was there and read in full
    bool damaged = false;  // it was there and could not be read in full; `values` holds its whole lines
};

// An unreadable file is kept under another name, for whoever wants to rescue it, and its whole lines are taken.
Reading readOrSetAside(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) return {};
    const std::string text = readFile(path).value_or("");
    if (auto values = parseStoreDocument(text)) return {std::move(*values), true};

    Reading reading{.damaged = true};
    applyStoreLines(text, reading.values);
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
    std::size_t logSize = 0;
    std::size_t logLimit = kLeastLogLimit;
    bool fileIsCurrent = false;
    bool failing = false;  // the disc refused the last write, so some values may be in memory only
    bool frozen = false;
    bool salvaged = false;
    std::function<void(bool)> watcher;

    void setFailing(bool now) {
        if (failing == now) return;
        failing = now;
        if (watcher) watcher(now);
    }

    void noteFailure() {
        if (!failing) log("Cannot save to {}: {}", folder.string(), std::strerror(errno));
        setFailing(true);
    }

    bool append(std::string_view line) {
        if (!changes.writeAt(logSize, line)) return false;
        logSize += line.size();
        return true;
    }
};

Store::Store(const fs::path& folder) : state_(new State{folder}) {
    State& s = *state_;
    if (!s.folderLock.isOpen() || !s.changes.isOpen()) refuse(folder, std::strerror(errno));
    if (!s.folderLock.lock()) refuse(folder, "the game is already running on it");

    Reading file = readOrSetAside(folder / kFile);
    Reading spare = file.whole ? Reading{} : readOrSetAside(folder / kSpare);
    if (file.whole) {
        s.values = std::move(file.values);
    } else if (spare.whole) {
        s.values = std::move(spare.values);
    } else {
        // The spare is replaced before the file, so where the two differ it is the newer.
        s.values = std::move(file.values);
        for (auto& [key, value] : spare.values) s.values.insert_or_assign(key, std::move(value));
        s.salvaged = file.damaged || spare.damaged;
    }

    const auto lines = readFile(folder / kLog);
    if (!lines) refuse(folder, "its log cannot be read");
    s.logSize = lines->rfind('\n') + 1;  // a torn last line is written over
    applyStoreLines(std::string_view(*lines).substr(0, s.logSize), s.values);
    s.fileIsCurrent = file.whole && lines->empty();
    // No copy is left in its place, so what could be read is written out at once.
    if (s.salvaged) flush();
}

Store::~Store() {
    state_->watcher = nullptr;
    flush();
}

const Store::Value* Store::find(std::string_view key) const {
    const auto found = state_->values.find(key);
    return found == state_->values.end() ? nullptr : &found->second;
}

const Store::Values& Store::values() const { return state_->values; }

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

void Store::set(std::string_view key, Value value) {
    State& s = *state_;
    if (s.frozen) return;
    const auto [entry, added] = s.values.try_emplace(std::string(key));
    if (!added && entry->second == value && !s.failing) return;
    entry->second = std::move(value);
    s.fileIsCurrent = false;

    if (!s.append(storeLine(key, entry->second))) s.noteFailure();
    if (s.failing || s.logSize > s.logLimit) flush();
}

void Store::freeze() { state_->frozen = true; }
bool Store::frozen() const { return state_->frozen; }
bool Store::salvaged() const { return state_->salvaged; }
bool Store::failing() const { return state_->failing; }
void Store::watchFailing(std::function<void(bool)> watcher) { state_->watcher = std::move(watcher); }

bool Store::flush() {
    State& s = *state_;
    if (s.fileIsCurrent) return true;
    const std::string document = storeDocument(s.values);
    if (!replaceFile(s.folder / kSpare, document) || !replaceFile(s.folder / kFile, document) || !s.folderLock.sync() ||
        !s.changes.cutTo(0)) {
        s.noteFailure();
        return false;
    }
    s.logSize = 0;
    s.logLimit = std::max(kLeastLogLimit, kLogToFileRatio * document.size());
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
