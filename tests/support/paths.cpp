#include "tests/support/paths.h"

std::filesystem::path packFolder() { return OMBRIX_PACK_FOLDER; }
std::filesystem::path buildFolder() { return OMBRIX_BUILD_FOLDER; }
std::filesystem::path sourceFolder() { return OMBRIX_SOURCE_FOLDER; }
