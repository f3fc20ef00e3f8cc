// A folder of a test's own, removed with all in it when the test ends.
#pragma once

#include <filesystem>
#include <string_view>

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }
    // Makes the folders on the way as well.
    void write(const std::filesystem::path& name, std::string_view contents) const;

private:
    std::filesystem::path path_;
};
