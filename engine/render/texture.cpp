#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/assets/assets.h"

namespace engine {
namespace {

constexpr std::size_t kReductions = 3;
constexpr float kReduceBelowZoom = 0.55f;
constexpr std::size_t kBudgetBytes = 64 << 20;  // only what the last frame showed may go beyond it
constexpr std::uint64_t kIdleFrames = 60 * 60;

void upload(const PictureFile& file, TextureCache::Entry& entry) {
    auto bitmap = Bitmap::load(file.location);
    if (!bitmap) return assets().noteMissing(file.name);
    const Rect inked = bitmap->inkedBox();
    if (inked.size.width == 0) return;

    entry.inked = {inked.origin - Point{1, 1}, {inked.size.width + 2, inked.size.height + 2}};
    entry.opaque = bitmap->opaque();
    while (entry.reductions.size() < kReductions) {
        if (!entry.reductions.empty()) bitmap = bitmap->halved();
        entry.reductions.emplace_back(*bitmap);
        entry.bytes += bitmap->pixels.size() * sizeof(Color);
    }
}

// Where GL runs in software, textures lie on the heap, which would keep the holes that they leave.
void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

Texture::Texture(const Bitmap& bitmap) {
    glGenTextures(1, &id_);
    bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

Texture::~Texture() { glDeleteTextures(1, &id_); }

void Texture::write(int left, int top, const Bitmap& patch) {
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    patch.pixels.data());
}

void Texture::bind(bool smooth) const {
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
}

const Texture& TextureCache::Entry::forZoom(float pixelsPerTexel) const {
    std::size_t level = 0;
    for (; level + 1 < reductions.size() && pixelsPerTexel < kReduceBelowZoom; ++level) pixelsPerTexel *= 2;
    return reductions[level];
}

const TextureCache::Entry& TextureCache::use(const std::shared_ptr<const PictureFile>& file) {
    const auto [place, isNew] = entries_.try_emplace(file);
    Entry& entry = place->second;
    if (isNew) {
        upload(*file, entry);
        bytes_ += entry.bytes;
    }
    entry.lastUsed = frame_;
    return entry;
}

void TextureCache::endFrame() {
    const std::size_t bytesBefore = bytes_;
    while (!entries_.empty()) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& each) { return each.second.lastUsed; });
        const std::uint64_t idle = frame_ - oldest->second.lastUsed;
        if (idle <= (bytes_ > kBudgetBytes ? 0 : kIdleFrames)) break;
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
    if (bytes_ < bytesBefore) returnFreeMemory();
}

}  // namespace engine
