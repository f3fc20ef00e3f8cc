// Where the build has put things.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

std::filesystem::path packFolder();   // the baked assets
std::filesystem::path buildFolder();  // the programs and libraries
std::filesystem::path sourceFolder();

// A copy of the baked pack in `folder`, its files hard-linked where the file system allows, so that a test may change
// a few of them: remove one, or write it anew with `writeIntoPack`.
void linkPack(const std::filesystem::path& folder);
// A file of such a copy, written anew and entered in its sums, as if the baker had made it so: the game takes it as it
// stands. A file that is changed or removed otherwise is one that the game refuses as damaged.
void writeIntoPack(const std::filesystem::path& folder, const std::string& name, std::string_view contents);
// A file of such a copy changed behind the baker's back, as in a damaged pack.
void damagePack(const std::filesystem::path& folder, const std::string& name,
                const std::function<void(std::string&)>& change);
