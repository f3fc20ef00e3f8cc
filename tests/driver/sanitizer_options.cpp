// How the sanitizers behave in the tests, the driver and the monkey. Harmless in a build without them.

// The sanitizer follows the dynamic thread-local storage of libraries loaded at run time, and on this C library it can
// read a stale range left by the GL driver's many threads, which crashes the leak check at exit. Nothing of ours keeps
// memory in thread-local storage, so leaving it unfollowed hides nothing.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// The baker draws lettering through fontconfig, which keeps its settings until the process ends, at addresses that the
// leak sanitizer cannot follow. The game itself never uses it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
