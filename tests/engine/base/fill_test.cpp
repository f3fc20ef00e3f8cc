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
    setLogSink(former);
}

}  // namespace
