// Log lines that tell how long something took.
#pragma once

#include <cstdint>
#include <string_view>

namespace Utils {

// Each logs the time and returns it, in milliseconds.
std::int64_t logCurTime(std::string_view tag = {});
inline std::int64_t logPeriodTimeStart(std::string_view tag = {}) { return logCurTime(tag); }
// Logs the time, and then how much has passed since `start`.
void logPeriodTimeEnd(std::int64_t start, std::string_view tag = {});

}  // namespace Utils
