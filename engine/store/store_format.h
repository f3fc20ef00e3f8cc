// How the store's values are written down. The file is XML, an element a line; the log of recent changes has a
// shorter line of its own, and reads the file's lines too, as an older log holds them.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "engine/store/store.h"

namespace engine {

// The keys that a log has named. The first line of a key in a log that gives it whole names it with the next
// number, from 1, unless a group that never closes holds that line; later lines may give the number instead.
class LogKeys {
public:
    void name(std::string_view key);                     // unless it has a number
    const std::string* key(std::uint32_t number) const;  // null when none has it
    std::size_t size() const { return byNumber_.size(); }
    void forgetFrom(std::size_t count);  // the names after the first `count`

private:
    std::set<std::string, std::less<>> named_;
    std::vector<const std::string*> byNumber_;  // from 1
};

// One line of the log, whatever the key and text hold: a letter for the type ('i', 'b' or 's') and the key, or the
// letter in capitals and the key's number, then a tab and the value. Backslash, tab and line end are written "\\",
// "\t" and "\n".
void appendStoreLine(std::string& lines, std::string_view key, const Store::Value& value);
void appendStoreLine(std::string& lines, std::uint32_t number, const Store::Value& value);
std::string storeDocument(const Store::Values& values);
// Lines between these two count only together: all of them, or, where the closing line is missing, none.
void openStoreGroup(std::string& lines);
void closeStoreGroup(std::string& lines);

std::optional<Store::Values> parseStoreDocument(std::string_view text);  // nothing unless it is whole
// Takes the log's lines and the file's, skipping any that is not whole, and a group that is not closed. Gives the
// length of what was taken: a torn group or line behind it is to be cut away.
std::size_t applyStoreLines(std::string_view lines, Store::Values& values, LogKeys& named);

}  // namespace engine
