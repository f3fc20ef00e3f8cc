/*
 * Parses a JSON file once, in the constructor, into a map of number arrays, and then hands out
 * views into that map. Bad content ends up as empty arrays, which a reader turns into zeros, so
 * callers need no error path of their own.
 */
#include "data/number_file.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/log.h"

namespace {

constexpr double kLargestNumber = 1e9;  // fits an int and a float

// One item that is no number empties the whole array, so that later numbers cannot move into wrong
// places: [1, "x", 3] gives nothing, not 1 and 3.
std::vector<double> numbersOf(const rapidjson::Value& value) {
    std::vector<double> numbers;
    if (!value.IsArray()) return numbers;
    for (const auto& item : value.GetArray()) {
        if (!item.IsNumber()) return {};
        numbers.push_back(std::clamp(item.GetDouble(), -kLargestNumber, kLargestNumber));
    }
    return numbers;
}

}  // namespace

// The clamp keeps `subspan` within its bounds: a negative count skips nothing, and one too large
// stops at the end.
void NumberReader::skip(int count) { rest_ = rest_.subspan(std::clamp(count, 0, remaining())); }

double NumberReader::next() {
    const double number = rest_.empty() ? 0 : rest_.front();
    skip(1);
    return number;
}

NumberFile::NumberFile(std::string_view path) {
    const std::string text = engine::assets().read(path).value_or("");
    rapidjson::Document document;
    // Parsing without recursion, so that no depth of brackets can overflow the stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError()) {
        engine::log("data error: {} is no JSON", path);
        engine::assets().noteMissing(path);
        return;
    }
    readable_ = document.IsObject();
    if (!readable_) return;
    // Names and numbers are copied, as the document dies with the constructor. Of members with the
    // same name, `emplace` keeps the first.
    for (const auto& member : document.GetObject()) arrays_.emplace(member.name.GetString(), numbersOf(member.value));
}

NumberFile NumberFile::ifPresent(std::string_view path) {
    if (engine::assets().exists(path)) return NumberFile(path);
    engine::log("data error: {} is missing", path);
    return {};
}

NumberReader NumberFile::array(std::string_view member) const { return NumberReader(numbers(member)); }

std::span<const double> NumberFile::numbers(std::string_view member) const {
    const auto found = arrays_.find(member);
    return found == arrays_.end() ? std::span<const double>() : std::span<const double>(found->second);
}
