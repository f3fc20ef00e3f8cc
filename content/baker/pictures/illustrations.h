// The ready-made vector illustrations of foods, animals and things, by name.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace baker {

class Illustrations {
public:
    static constexpr double kSide = 128;

    // The file is read when the first illustration is asked for.
    explicit Illustrations(std::filesystem::path file) : file_(std::move(file)) {}

    // An SVG group with the id "noto-NAME", whose inner ids clash with no other illustration's. Safe on any thread.
    const std::string& definition(const std::string& name);

private:
    void index();
    std::string body(const std::string& name) const;

    std::filesystem::path file_;
    std::mutex mutex_;
    std::string json_;
    std::map<std::string_view, size_t> offsets_;
    std::map<std::string, std::string> definitions_;
};

}  // namespace baker
