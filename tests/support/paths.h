// Where the build has put things.
#pragma once

#include <filesystem>

std::filesystem::path packFolder();   // the baked assets
std::filesystem::path buildFolder();  // the programs and libraries
std::filesystem::path sourceFolder();
