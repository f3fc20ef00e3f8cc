/*
 * Makes a uniquely named folder under the system's temporary one, fills it on request and deletes
 * it at the end.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "ombrix-XXXXXX";
    // `mkdtemp` puts the real letters in place of the X's within `name`, so the path is taken only
    // afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a temporary folder");
    path_ = name;
}

TempFolder::~TempFolder() {
    // With an error code `remove_all` reports a failed deletion without throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::filesystem::path& name, std::string_view contents) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << contents;
}
