#include "tests/support/paths.h"

std::filesystem::path packFolder() { return OMBRIX_PACK_FOLDER; }
std::filesystem::path buildFolder() { return OMBRIX_BUILD_FOLDER; }
std::filesystem::path sourceFolder() { return OMBRIX_SOURCE_FOLDER; }

void linkPack(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::recursive_directory_iterator(packFolder())) {
        const fs::path copy = folder / fs::relative(entry.path(), packFolder());
        std::error_code linked;
        if (entry.is_directory()) fs::create_directories(copy);
        if (entry.is_regular_file()) fs::create_hard_link(entry.path(), copy, linked);
        if (linked) fs::copy_file(entry.path(), copy);
    }
}
