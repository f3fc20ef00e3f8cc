// The settings store: ints, bools and texts under text keys, kept in the save folder.
// A value is safe from a crash once its setter has returned. A failed write is logged and the game goes on: the
// values are kept in memory, and each later write tries again to save them all.
// Values set within a group reach the disc together, in one write, or not at all: what pays and what is paid for
// are saved as one.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Store {
public:
    using Value = std::variant<int, bool, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Throws std::runtime_error when the folder cannot be made or another process is using it.
    explicit Store(const std::filesystem::path& folder);
    ~Store();

    // Ints and bools read as each other; a text and a number do not, and give the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    const Value* find(std::string_view key) const;  // null when absent
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    const Values& values() const;

    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void set(std::string_view key, Value value);

    // While a group is open, what is set is read back at once but waits to be written until the group closes; a crash
    // before that loses the whole group, and one during its write loses it whole too. A group opened within a group
    // joins it. Open one through `Group`.
    class Group {
    public:
        explicit Group(Store& store);
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
        ~Group();

    private:
        Store& store_;
    };
    bool inGroup() const;

    // No write takes effect from now until the store is opened again.
    void freeze();
    bool frozen() const;

    // True when the store opened on a damaged file with no whole spare beside it: the values are the whole lines of
    // the two, and what was torn or garbled is missing.
    bool salvaged() const;
    // True from a write that the disc refused until one that it takes. Meanwhile what is set is in memory only.
    bool failing() const;
    // Hears each change of failing(). One at a time; an empty function ends it.
    void watchFailing(std::function<void(bool failing)> watcher);

    // Brings prefs.xml up to date, creating it if need be. False if it could not be written. Within a group it waits
    // for the group to close.
    bool flush();
    // The path of prefs.xml, flushed so that it can be read at once: a header line, "<map>", a line a value, "</map>".
    std::filesystem::path currentFile();

    // Runs before each write to the disc, whether of one value, a group or the whole file: a test may end the
    // process there, as a power cut would. An empty function ends it.
    void beforeEachWrite(std::function<void()> hook);

private:
    void closeGroup();

    struct State;
    std::unique_ptr<State> state_;
};

Store& store();

}  // namespace engine
