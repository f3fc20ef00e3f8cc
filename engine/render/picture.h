// What is known of a picture before it is drawn: its size, and where its pixels lie. Finding one needs no GL and
// decodes nothing, so a game that is never drawn pays next to nothing for its pictures.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace engine {

struct PictureFile {
    std::string name;
    std::filesystem::path location;
    Size size;
};

// A whole file, or one sprite frame of a sheet.
struct Picture {
    std::shared_ptr<const PictureFile> file;
    Rect region;  // in the file's pixels, counted from the top

    Size size() const { return region.size; }
};

// By the name of a sprite frame or else of a file; null, and noted as missing, if there is no such picture.
std::shared_ptr<const Picture> findPicture(std::string_view name);

// Reads a property list whose keys name the frames of `sheet`, each as "left top width height".
void addSpriteFrames(std::string_view listName, std::string_view sheet);

void forgetPictures();  // and sprite frames; a sprite keeps the one that it shows

}  // namespace engine
