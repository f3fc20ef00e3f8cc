/*
 * Ignoring SIGXFSZ turns an oversized write into an EFBIG error.
 */
#include "desktop/signals.h"

#include <csignal>

void refuseOversizedWritesInsteadOfEnding() { std::signal(SIGXFSZ, SIG_IGN); }
