// The store's values as XML. The file and the log of recent changes are made of the same lines.
#pragma once

#include <optional>

#include "engine/store/store.h"

namespace engine {

std::string storeLine(std::string_view key, const Store::Value& value);  // one line, whatever the text holds
std::string storeDocument(const Store::Values& values);

std::optional<Store::Values> parseStoreDocument(std::string_view text);  // nothing unless it is whole
void applyStoreLines(std::string_view lines, Store::Values& values);     // skips those that are not whole elements

}  // namespace engine
