/*
 * Gives tests the folders that the build passes in as macros, and makes copies of the baked pack
 * for them to change. `linkPack` may share a file's bytes with the original, so both functions
 * that change a copy go through `writeAnew`, which replaces a file instead of writing into it.
 * `writeIntoPack` brings the sums into line with the new contents, while `damagePack` leaves them
 * as they were.
 */
#include "tests/support/paths.h"

#include <fstream>

#include "engine/assets/pack_sums.h"
#include "engine/base/files.h"

std::filesystem::path packFolder() { return OMBRIX_PACK_FOLDER; }
std::filesystem::path buildFolder() { return OMBRIX_BUILD_FOLDER; }
std::filesystem::path sourceFolder() { return OMBRIX_SOURCE_FOLDER; }

void linkPack(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // The iterator gives a folder before what lies in it, so a file's parent has been made by the
    // time the file is linked.
    for (const auto& entry : fs::recursive_directory_iterator(packFolder())) {
        const fs::path copy = folder / fs::relative(entry.path(), packFolder());
        std::error_code linked;
        if (entry.is_directory()) fs::create_directories(copy);
        // A failed link, as between two file systems, sets `linked` instead of throwing, and the
        // file is then copied in full.
        if (entry.is_regular_file()) fs::create_hard_link(entry.path(), copy, linked);
        if (linked) fs::copy_file(entry.path(), copy);
    }
}

namespace {

void writeAnew(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::remove(file);  // which may be a link to the baked pack's
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

void writeIntoPack(const std::filesystem::path& folder, const std::string& name, std::string_view contents) {
    // Without readable sums the list starts empty and names this file alone.
    engine::PackSums sums = engine::readPackSums(folder).value_or(engine::PackSums{});
    sums[name] = engine::sumOf(contents);
    writeAnew(folder / name, contents);
    writeAnew(folder / engine::kPackSumsFile, engine::packSumsText(sums));
}

void damagePack(const std::filesystem::path& folder, const std::string& name,
                const std::function<void(std::string&)>& change) {
    std::string bytes = engine::readFile(folder / name).value();
    change(bytes);
    writeAnew(folder / name, bytes);
}
