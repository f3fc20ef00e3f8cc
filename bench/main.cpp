#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "bench/bench.h"

namespace {

struct Benchmark {
    const char* what;
    double (*measure)();
    double limit;
};

constexpr Benchmark kBenchmarks[] = {
    {"a frame of two backdrops and 200 moving sprites, against a bare GL draw", engineToBareFrame, 1.2},
    {"a write to a store of 10,000 keys, against one of 100", largeToSmallStoreWrite, 1.5},
};

double secondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

double costRatio(const std::function<void()>& measured, const std::function<void()>& baseline) {
    std::array<double, 9> ratios;
    for (double& ratio : ratios) ratio = secondsFor(measured) / secondsFor(baseline);
    std::ranges::sort(ratios);
    return ratios[ratios.size() / 2];
}

int main() {
    for (const Benchmark& benchmark : kBenchmarks) {
        const double ratio = benchmark.measure();
        fmt::print("{:.2f} (at most {}){}  {}\n", ratio, benchmark.limit, ratio > benchmark.limit ? " TOO SLOW" : "",
                   benchmark.what);
    }
}
