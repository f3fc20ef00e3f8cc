// Readers of a tile map and of a table of screen sizes, and the splitting of a text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view RESOLUTION_PATH = "DataCsv/Resolution.csv";

// Appends the pieces between any of the delimiters.
void split(std::string_view text, std::string_view delimiters, std::vector<std::string>& pieces);

namespace Utils {

// Appends the rows of a tile map's layers to `ALL_LEVEL_DATA`, counting tiles from the eleventh.
void decodeJson(std::string_view path);

struct SimulatedScreen {
    int width, height;
    float scale;
};
// The first screen that the table marks as chosen; nothing if there is none, or its numbers are impossible.
std::optional<SimulatedScreen> initResolutionPara4Simulation();
inline void initSimulationRosulution() {}

}  // namespace Utils
