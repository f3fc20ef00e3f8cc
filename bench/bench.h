// Benchmarks. Each figure is the ratio of two costs measured in the same run, so it means the same on any machine.
#pragma once

#include <functional>

// How many times as long `measured` takes as `baseline`: the median of several rounds, in which they take turns.
double costRatio(const std::function<void()>& measured, const std::function<void()>& baseline);

double engineToBareFrame();
double largeToSmallStoreWrite();
