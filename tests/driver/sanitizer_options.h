// How the sanitizers behave in the tests, the driver and the monkey, for a test to hand on to a program that it runs.
// Harmless in a build without them.
#pragma once

extern "C" const char* __asan_default_options();
extern "C" const char* __lsan_default_suppressions();
