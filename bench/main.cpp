// ombrix-bench [NAME]: runs one benchmark, or all of them. The limits are meant for a release build.
#include <fmt/core.h>

#include <stdexcept>

#include "bench/bench.h"

namespace {

struct Benchmark {
    std::string_view name;
    void (*run)();
};

// The career is first, so that the memory it finds in use is its own.
constexpr Benchmark kBenchmarks[] = {
    {"career", benchCareer},   {"level", benchBusiestLevel}, {"screens", benchScreens},
    {"sprites", benchSprites}, {"store", benchStore},
};

}  // namespace

int main(int argc, char** argv) try {
    bool ran = false;
    for (const auto& [name, run] : kBenchmarks) {
        if (argc > 2 || (argc == 2 && name != argv[1])) continue;
        fmt::print("{}\n", name);
        run();
        ran = true;
    }
    if (!ran) throw std::runtime_error("takes one of career, level, screens, sprites and store, or nothing for all");
} catch (const std::runtime_error& error) {
    fmt::print(stderr, "ombrix-bench: {}\n", error.what());
    return 1;
}
