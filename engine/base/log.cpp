/*
 * Passes each line to the current sink, or to standard error without one.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

LogSink currentSink;

}  // namespace

void logLine(std::string_view line) {
    if (currentSink) return currentSink(line);
    // A view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogSink setLogSink(LogSink sink) { return std::exchange(currentSink, std::move(sink)); }

}  // namespace engine
