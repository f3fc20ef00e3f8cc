// Pixels that GL holds, and the cache that gives pictures theirs at first draw and takes them back when unused.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/picture.h"

namespace engine {

class Texture {
public:
    explicit Texture(const Bitmap& bitmap);
    explicit Texture(Size size);  // transparent
    Texture(const Texture&) = delete;
    ~Texture();

    void write(int left, int top, const Bitmap& patch);
    void bind(bool smooth = true) const;

private:
    void create(int width, int height, const void* pixels);

    unsigned id_ = 0;
};

class TextureCache {
public:
    struct Entry {
        // Full size, then half and quarter once a sprite is drawn small enough to want them; none if the file is
        // corrupt or wholly transparent. Choosing among them for each sprite is as smooth as mipmaps, and much cheaper
        // where GL runs in software.
        std::deque<Texture> reductions;
        bool opaque = false;
        Rect inked;  // with a pixel to spare for smooth edges
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;

        const Texture& forZoom(float pixelsPerTexel) const;  // as made for that zoom or a smaller one
    };

    // A picture's pixels, from full size down to the reduction wanted, ready to upload. This much may be done on
    // any thread.
    struct Decoded {
        bool read = false;
        Rect inked;
        bool opaque = false;
        std::vector<Bitmap> levels;
    };

    // Idleness is counted in the stage's frames, so it is the same however seldom they are drawn.
    void beginFrame(std::uint64_t stageFrame) { frame_ = stageFrame; }
    // Good until the frame ends. The zoom is in screen pixels to a pixel of the file.
    const Entry& use(const std::shared_ptr<const PictureFile>& file, float pixelsPerTexel = 1);
    // The same if it is made already; if not, null, and the picture is noted for makeNoted().
    const Entry* made(const std::shared_ptr<const PictureFile>& file, float pixelsPerTexel);
    // Decodes the pictures noted, side by side, and uploads them. False if there were none.
    bool makeNoted();
    void endFrame();
    std::size_t bytes() const { return bytes_; }

private:
    struct Noted {
        std::shared_ptr<const PictureFile> file;
        std::size_t reduction;
    };

    void make(const Noted& noted);
    void keep(const std::shared_ptr<const PictureFile>& file, const Decoded& decoded);

    std::unordered_map<std::shared_ptr<const PictureFile>, Entry> entries_;
    std::vector<Noted> noted_;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace engine
