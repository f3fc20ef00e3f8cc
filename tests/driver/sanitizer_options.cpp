// The baker draws lettering through fontconfig, which keeps its settings until the process ends, at addresses that the
// leak sanitizer cannot follow. The game itself never uses it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
