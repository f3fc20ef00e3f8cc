// The store's values as XML. The file and the log of recent changes are made of the same lines.
#pragma once

#include <optional>

#include "engine/store/store.h"

namespace engine {

std::string storeLine(std::string_view key, const Store::Value& value);  // one line, whatever the text holds
void appendStoreLine(std::string& lines, std::string_view key, const Store::Value& value);
std::string storeDocument(const Store::Values& values);
// Lines between these two count only together: all of them, or, where the closing line is missing, none.
void openStoreGroup(std::string& lines);
void closeStoreGroup(std::string& lines);

std::optional<Store::Values> parseStoreDocument(std::string_view text);  // nothing unless it is whole
// Skips lines that are not whole elements, and a group that is not closed. Gives the length of what was taken: a
// torn group or line behind it is to be written over.
std::size_t applyStoreLines(std::string_view lines, Store::Values& values);

}  // namespace engine
