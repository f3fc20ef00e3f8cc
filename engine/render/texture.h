// Pixels that GL holds, and the cache that gives pictures theirs at first draw and takes them back when unused.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/render/bitmap.h"
#include "engine/render/picture.h"

namespace engine {

class Texture {
public:
    explicit Texture(const Bitmap& bitmap);
    Texture(const Texture&) = delete;
    ~Texture();

    void write(int left, int top, const Bitmap& patch);
    void bind(bool smooth = true) const;

private:
    unsigned id_ = 0;
};

class TextureCache {
public:
    struct Entry {
        // Full size, half and quarter; none if the file is corrupt or wholly transparent. Choosing among them for each
        // sprite is as smooth as mipmaps, and much cheaper where GL runs in software.
        std::deque<Texture> reductions;
        bool opaque = false;
        Rect inked;  // with a pixel to spare for smooth edges
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;

        const Texture& forZoom(float pixelsPerTexel) const;
    };

    // Idleness is counted in the stage's frames, so it is the same however seldom they are drawn.
    void beginFrame(std::uint64_t stageFrame) { frame_ = stageFrame; }
    const Entry& use(const std::shared_ptr<const PictureFile>& file);  // good until the frame ends
    void endFrame();
    std::size_t bytes() const { return bytes_; }

private:
    std::unordered_map<std::shared_ptr<const PictureFile>, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace engine
