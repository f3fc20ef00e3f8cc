#include "tests/driver/sanitizer_options.h"

// The sanitizer follows the dynamic thread-local storage of libraries loaded at run time, and on this C library it can
// read a stale range left by the GL driver's many threads, which crashes the leak check at exit. Nothing of ours keeps
// memory in thread-local storage, so leaving it unfollowed hides nothing.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// The baker draws lettering through fontconfig, which keeps its settings until the process ends, at addresses that the
// leak sanitizer cannot follow. The game itself never uses it. SDL's video talks to the desktop's message bus, whose
// library loses one of its read buffers.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus-1\n"; }
