// How the store's values are written down. The file is XML, an element a line. The log of recent changes has a
// shorter line of its own, in which each write carries a check of its bytes; it reads the lines of earlier logs too,
// which carry none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/store/store.h"

namespace engine {

// The numbers that a log's naming lines gave keys, each with the type of value it was named for.
class LogNames {
public:
    struct Named {
        std::string key;
        char type;  // as `storeTypeLetter` gives it
    };
    // The key loses any number it had, and the number any key it had.
    void name(std::uint32_t number, std::string key, char type);
    const Named* find(std::uint32_t number) const;  // null when none has it
    const std::unordered_map<std::uint32_t, Named>& all() const { return byNumber_; }

private:
    std::unordered_map<std::uint32_t, Named> byNumber_;
    std::unordered_map<std::string, std::uint32_t> numberOf_;
};

char storeTypeLetter(const Store::Value& value);  // 'n' for an int, 'f' for a bool, 't' for a text

// Lines of the log, each ending in a line end. A naming line gives the type, the key's number, "=" and the key; a
// later line gives the type and the number. A tab and the value follow, a bool as 0 or 1. Backslash, tab and line end
// are written "\\", "\t" and "\n" in a key or text.
void appendStoreLine(std::string& lines, std::uint32_t number, std::string_view key, const Store::Value& value);
void appendStoreLine(std::string& lines, std::uint32_t number, const Store::Value& value);
// An int by its number, the line of most writes, written at `at`, which has room for `kLongestIntLine` bytes; gives
// the line's end.
constexpr char kStoreIntLetter = 'n';
constexpr std::size_t kLongestIntLine = 1 + 10 + 1 + 11 + 1;
char* writeStoreLine(char* at, std::uint32_t number, int value);
// A write of one value is its line, sealed: a tab and the check of what comes before it are added to its end.
void sealStoreLine(std::string& line);
// A write of many values is a group: the lines between these two markers, the second with the check of them all.
// Every line of a group counts, or none.
void openStoreGroup(std::string& lines);
void closeStoreGroup(std::string& lines);  // `lines` holds the group from its opening marker

std::string storeDocument(const Store::Values& values);
std::optional<Store::Values> parseStoreDocument(std::string_view text);  // nothing unless it is whole
// The whole elements of a file that cannot be read in full, whatever lies between them.
void applyStoreElements(std::string_view text, Store::Values& values);

// A log follows a file: it begins with the check of the file's text, twice so that one damaged line leaves the other,
// and its lines may then give the file's keys by number without naming them, the first key 1, the next 2, in the
// file's order.
std::uint32_t storeFileCheck(std::string_view document);
void appendStoreHeader(std::string& lines, std::uint32_t fileCheck);
// The check that the header at the start of a log names, and where the header ends; nothing when neither of its lines
// can be read, as in the logs of earlier games, which had a header only once a write followed a fold.
struct StoreHeader {
    std::uint32_t fileCheck;
    std::size_t size;
};
std::optional<StoreHeader> readStoreHeader(std::string_view log);

// Takes the log's writes in order, and gives the length of what was taken: a torn group or line behind it is to be
// cut away. `values` holds the file's, and `fileCheck` is the check of the file's text when it was read whole. A
// write whose check fails is passed over, and so is a line by a number that neither a naming line nor the file has
// given, or given for another type; a group with any line passed over is passed over whole. Lines that carry no
// check, as earlier logs wrote them, are taken only up to the first that cannot be read, or that is checked.
std::size_t applyStoreLog(std::string_view log, Store::Values& values, LogNames& names,
                          std::optional<std::uint32_t> fileCheck);

}  // namespace engine
