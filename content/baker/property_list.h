// Writes an XML property list whose root is one flat dictionary.
#pragma once

#include <string>
#include <string_view>

namespace baker {

class PropertyList {
public:
    void addText(std::string_view key, std::string_view text);
    void addReal(std::string_view key, double value);
    void addFlag(std::string_view key, bool value);

    std::string bytes() const;

private:
    void add(std::string_view key, std::string_view element);

    std::string entries_;
};

}  // namespace baker
