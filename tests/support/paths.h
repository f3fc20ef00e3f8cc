// Where the build has put things.
#pragma once

#include <filesystem>

std::filesystem::path packFolder();   // the baked assets
std::filesystem::path buildFolder();  // the programs and libraries
std::filesystem::path sourceFolder();

// A copy of the baked pack in `folder`, its files hard-linked where the file system allows, so that a test may change
// a few of them: remove one before writing it anew.
void linkPack(const std::filesystem::path& folder);
