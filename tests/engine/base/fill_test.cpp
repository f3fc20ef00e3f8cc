/*
 * Checks the filling of printf-like patterns with typed values. A faulty pattern comes back
 * unchanged with one log line, so each test swaps in a log sink of its own and looks at both the
 * text and the log.
 */
#include "engine/base/fill.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Fill, ChecksEachValueAgainstItsPlaceholderAndKeepsAFaultyPatternWithALogLine) {
    struct Case {
        std::string_view pattern;
        std::initializer_list<FillValue> values;
        const char* filled;  // null: the pattern is faulty
    };
    // Too many values are no fault, and the surplus is dropped without a log line; too few, or one
    // of the wrong type, is a fault.
    const Case cases[] = {
        {"Story_%d_Step_%02d", {3, 7}, "Story_3_Step_07"},
        {"%s: %.1f%%", {"Tao", 2.5}, "Tao: 2.5%"},
        {"%d", {1, 2}, "1"},
        {"Story_%d_Step_%02d", {3}, nullptr},
        {"%d", {}, nullptr},
        {"%d", {"three"}, nullptr},
        {"%s", {3}, nullptr},
        {"%d", {2.5}, nullptr},
        {"100%", {}, nullptr},
        {"%n", {1}, nullptr},
    };
    std::vector<std::string> logged;
    const LogSink former = setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    for (const auto& [pattern, values, filled] : cases) {
        logged.clear();
        EXPECT_EQ(fillWith(pattern, values), filled ? filled : pattern) << pattern;
        if (filled) {
            EXPECT_THAT(logged, IsEmpty()) << pattern;
        } else {
            EXPECT_THAT(logged, ElementsAre(HasSubstr(std::string(pattern)))) << pattern;
        }
    }
    // The sink refers to the local vector, so the former one must be back before that vector is
    // destroyed.
    setLogSink(former);
}

// A text that asks for a width or precision past the bound, or for one from a value, is faulty as it stands: filled,
// it would be a string as long as the text wants.
TEST(Fill, AWidthOrPrecisionPastTheBoundLeavesThePatternAsItStands) {
    // 64 for the padded 7, 1 for the bar, and 66 for "0." with 64 decimals.
    EXPECT_EQ(fill("%64d|%.64f", 7, 0.5).size(), 64 + 1 + 66);
    // The doubled percent sign is plain text, so the digits after it are no width.
    EXPECT_EQ(fill("%%999999999d %d%%", 5), "%999999999d 5%");
    std::vector<std::string> logged;
    const LogSink former = setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    for (const std::string_view pattern :
         {"Level %999999999d-%d", "%65d", "%-0100000d", "%.1000000d", "%1$200000d", "%*d", "Coins: %.*d"}) {
        logged.clear();
        const std::string filled = fillWith(pattern, {100000, 2});
        // Compared inside EXPECT_TRUE so that a failure prints the length, not a text that may be
        // a billion bytes long.
        EXPECT_TRUE(filled == pattern) << pattern << " gave " << filled.size() << " bytes";
        EXPECT_THAT(logged, ElementsAre(HasSubstr("is wider than 64"))) << pattern;
    }
    setLogSink(former);
}

}  // namespace
