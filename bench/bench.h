// Benchmarks, each of which prints its figures beside their limits. Where it is fair, a figure is a ratio of two costs
// or is counted in processor time, so that it holds on a busy machine too.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "tests/driver/driver.h"

void benchCareer();
void benchBusiestLevel();
void benchScreens();
void benchSprites();
void benchStore();

using Work = std::function<void()>;

double nowMs();  // on a steady clock, from some moment
double elapsedMs(const Work& work);
double processorMs(const Work& work);   // of this thread alone, so without the filling of pixels
double allThreadsMs(const Work& work);  // processor time too
double median(std::vector<double> values);
// How many times as long `measured` takes as `baseline`: the median of several rounds, in which they take turns.
double costRatio(const Work& measured, const Work& baseline);

void report(std::string_view what, double figure, std::string_view unit);
void reportAtMost(double limit, std::string_view what, double figure, std::string_view unit);
void reportAtLeast(double limit, std::string_view what, double figure, std::string_view unit);

// The 30th level of a campaign restaurant or a night stall, or its last hard one, with everything bought that it lets
// one buy: the busiest of its levels are among them.
LevelSetup lastLevel(int restaurant, bool hard);
