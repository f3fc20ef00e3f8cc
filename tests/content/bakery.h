// A content folder of a test's own, baked into the assets of a running engine.
#pragma once

#include <gmock/gmock.h>

#include "content/baker/pack.h"
#include "tests/support/paths.h"
#include "tests/support/test_runtime.h"

// Sources as an editor saves them, with a line end after the last line; `writeCut` leaves it off, as where a file
// that was cut short breaks off.
class ContentFolder : public TempFolder {
public:
    void write(const std::filesystem::path& name, std::string_view source) const {
        TempFolder::write(name, source.ends_with('\n') ? std::string(source) : std::string(source) + "\n");
    }
    void writeCut(const std::filesystem::path& name, std::string_view source) const { TempFolder::write(name, source); }
};

struct Bakery {
    ContentFolder content;
    TestRuntime runtime;

    const std::filesystem::path& assets() const { return runtime.ownAssets.path(); }
    std::string asset(const std::string& name) const { return baker::readFile(assets() / name); }
    baker::BakeReport bake() { return baker::bake(baker::planPack(baker::Sources(content.path())), assets(), 2); }

    std::string fault() {
        try {
            bake();
        } catch (const baker::SourceError& error) {
            return error.what();
        }
        return "no fault";
    }
};

// The example that the content folder's guide gives for a kind of source, so that the guide stays true.
inline std::string documentedExample(const std::string& kind, const std::string& file = "README.md") {
    const std::string guide = baker::readFile(sourceFolder() / "content" / file);
    const size_t start = guide.find('\n', guide.find("```" + kind + "\n")) + 1;
    return guide.substr(start, guide.find("```", start) - start);
}

// The plainest table with as many foods and stations as the game expects.
inline std::string plainTable(int restaurant, int foods, int stations) {
    std::string table = fmt::format("restaurant {}\n", restaurant);
    for (int i = 0; i < foods; ++i) table += fmt::format("food {0} f{0} unlock=1 price=1 cost=1\n", i);
    for (int i = 0; i < stations; ++i)
        table += fmt::format("station {0} s{0} unlock=1 slots=2 cost=1\nplaces at=780,360\n", i);
    return table;
}

// A source with one mistake in it, and how the complaint begins.
struct Mistake {
    std::string right, wrong, complaint;
};

inline void expectRefused(const std::string& file, const std::string& source, const std::vector<Mistake>& mistakes) {
    for (const Mistake& mistake : mistakes) {
        Bakery bakery;
        bakery.content.write(
            file, std::string(source).replace(source.find(mistake.right), mistake.right.size(), mistake.wrong));
        EXPECT_THAT(bakery.fault(), testing::StartsWith(file + ":" + mistake.complaint));
        EXPECT_TRUE(std::filesystem::is_empty(bakery.assets()));
    }
}
