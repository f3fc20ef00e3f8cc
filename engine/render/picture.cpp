/*
 * Looks pictures up by name and remembers the answers in a cache held by the assets. Sprite frames
 * are regions that share their sheet's file record, and a frame hides a file of the same name.
 */
#include "engine/render/picture.h"

#include <map>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/render/bitmap.h"

namespace engine {
namespace {

struct KnownPictures {
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> files, frames;
};

KnownPictures& known() { return assets().cache<KnownPictures>(); }

std::shared_ptr<const Picture> readPicture(std::string_view name) {
    const auto location = assets().locate(name);
    const auto size = location ? pictureSizeOf(*location) : std::nullopt;
    if (!size) {
        assets().noteMissing(name);
        return nullptr;
    }
    auto file = std::make_shared<PictureFile>(std::string(name), *location, *size);
    return std::make_shared<Picture>(std::move(file), Rect{{}, *size});
}

}  // namespace

std::shared_ptr<const Picture> findPicture(std::string_view name) {
    auto& [files, frames] = known();
    if (const auto frame = frames.find(name); frame != frames.end()) return frame->second;
    if (const auto file = files.find(name); file != files.end()) return file->second;
    // A null result is stored as well, so a missing picture is searched for and noted once, until
    // forgetPictures.
    return files.emplace(name, readPicture(name)).first->second;
}

void addSpriteFrames(std::string_view listName, std::string_view sheet) {
    const auto whole = findPicture(sheet);
    if (!whole) return;
    for (const auto& [name, place] : assets().dictionary(listName)) {
        std::istringstream numbers(place);
        Rect region;
        if (numbers >> region.origin.x >> region.origin.y >> region.size.width >> region.size.height) {
            // A frame that runs over the edge is cut: 20 wide from 90 on a sheet 100 wide leaves
            // 10. A name already known is replaced, but holders of the old frame keep it.
            known().frames[name] = std::make_shared<Picture>(whole->file, region.intersection(whole->region));
        } else {
            assets().noteMissing(name);
        }
    }
}

void forgetPictures() { known() = {}; }

}  // namespace engine
