// The log: one line at a time, to standard error unless someone else is listening.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

void logLine(std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

// Sends the lines to `sink` from now on; an empty one means standard error again. Returns the sink it replaces.
using LogSink = std::function<void(std::string_view)>;
LogSink setLogSink(LogSink sink);

}  // namespace engine
