/*
 * Reads a tile map and a table of screen sizes through the game's asset and table readers, and
 * splits texts. The map reader appends to the shared `ALL_LEVEL_DATA` without clearing it, so maps
 * read one after another pile up there in order. The screen reader keeps nothing and returns its
 * finding.
 */
#include "ui/toolbox/data_files.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>

#include "data/csv_file.h"
#include "data/player_records.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"

namespace {

constexpr int kScenicTiles = 10;  // the first tiles of a map mean nothing to a level

enum ResolutionColumn { kWidth, kHeight, kScale, kChoice };
enum Choice { kAsListed = 1, kTurned = 2 };

// A missing name, or a parent that is no object, gives one shared null value. Lookups can thus
// follow one another, with the type checked only at the end.
const rapidjson::Value& member(const rapidjson::Value& object, const char* name) {
    static const rapidjson::Value kNothing;
    return object.IsObject() && object.HasMember(name) ? object[name] : kNothing;
}

// Up to the first gap after a tile.
std::vector<int> tileRow(const rapidjson::Value& tiles, std::size_t first, std::size_t width) {
    // Cells 0, 0, 12, 15, 0, 13 give 2, 5: leading gaps are skipped and the next one ends the row.
    // A scenic tile begins the row without adding to it, so 3, 0, 12 gives nothing.
    std::vector<int> row;
    bool begun = false;
    for (std::size_t i = first; i < std::min<std::size_t>(first + width, tiles.Size()); ++i) {
        const rapidjson::Value& cell = tiles[static_cast<rapidjson::SizeType>(i)];
        const int tile = cell.IsInt() ? cell.GetInt() : 0;
        if (tile == 0 && begun) break;
        begun = tile != 0;
        if (tile > kScenicTiles) row.push_back(tile - kScenicTiles);
    }
    return row;
}

}  // namespace

// Empty pieces are kept: "a,,b" gives three pieces, "a," gives two, and an empty text gives one
// empty piece.
void split(std::string_view text, std::string_view delimiters, std::vector<std::string>& pieces) {
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(delimiters, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

namespace Utils {

void decodeJson(std::string_view path) {
    rapidjson::Document map;
    // An unreadable file becomes an empty text, which leaves the map null, so the type checks
    // below catch it too.
    map.Parse<rapidjson::kParseIterativeFlag>(engine::assets().read(path).value_or("").c_str());
    const auto &width = member(map, "width"), &height = member(map, "height"), &layers = member(map, "layers");
    if (!width.IsUint() || !height.IsUint() || !layers.IsArray()) return engine::log("data error: {}", path);

    for (const auto& layer : layers.GetArray()) {
        const auto& tiles = member(layer, "data");
        for (std::size_t y = 0; tiles.IsArray() && y < height.GetUint(); ++y) {
            std::vector<int> row = tileRow(tiles, y * width.GetUint(), width.GetUint());
            // The first row without level tiles ends its layer; rows further down are ignored, but
            // the next layer is still read.
            if (row.empty()) break;
            ALL_LEVEL_DATA.push_back(std::move(row));
        }
    }
}

std::optional<SimulatedScreen> initResolutionPara4Simulation() {
    CSVFile table;
    table.openFile(RESOLUTION_PATH);
    for (int row = 1; row < table.rowCount(); ++row) {
        const auto number = [&](int column) { return std::atoi(table.getData(row, column).c_str()); };
        const int choice = number(kChoice);
        // A cell that is not a number reads as 0 and so never marks a row as chosen.
        if (choice != kAsListed && choice != kTurned) continue;

        SimulatedScreen screen{number(kWidth), number(kHeight),
                               std::strtof(table.getData(row, kScale).c_str(), nullptr)};
        if (choice == kTurned) std::swap(screen.width, screen.height);
        if (screen.width > 0 && screen.height > 0 && screen.scale > 0 && screen.scale <= 1) return screen;
        // The first marked row decides. If its numbers are impossible, later marked rows are not
        // tried.
        break;
    }
    return std::nullopt;
}

}  // namespace Utils
