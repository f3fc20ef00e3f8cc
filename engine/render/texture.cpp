#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <semaphore>
#include <thread>
#include <utility>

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
constexpr int kClearingRows = 64;
constexpr std::size_t kMostThreads = 4;
constexpr std::ptrdiff_t kMostWaiting = 2 * kMostThreads;

// How many times a picture is halved to be drawn at this zoom.
std::size_t reductionFor(float pixelsPerTexel) {
    std::size_t level = 0;
    for (; level + 1 < kReductions && pixelsPerTexel < kReduceBelowZoom; ++level) pixelsPerTexel *= 2;
    return level;
}

using Decoded = TextureCache::Decoded;

// Most pictures are only ever drawn near their full size, so the smaller ones are made when first wanted, from the
// file decoded again.
Decoded decode(const PictureFile& file, std::size_t reduction, Bitmap bitmap = Bitmap(0, 0)) {
    Decoded decoded;
    if (!Bitmap::load(file.location, bitmap)) return decoded;
    decoded.read = true;
    const Rect inked = bitmap.inkedBox();
    if (inked.size.width == 0) return decoded;
    decoded.inked = {inked.origin - Point{1, 1}, {inked.size.width + 2, inked.size.height + 2}};
    decoded.opaque = bitmap.opaque();
    decoded.levels.push_back(std::move(bitmap));
    while (decoded.levels.size() <= reduction) decoded.levels.push_back(decoded.levels.back().halved());
    return decoded;
}

void upload(const PictureFile& file, const Decoded& decoded, TextureCache::Entry& entry) {
    if (!decoded.read) return assets().noteMissing(file.name);
    if (decoded.levels.empty()) return;
    entry.inked = decoded.inked;
    entry.opaque = decoded.opaque;
    for (std::size_t level = entry.reductions.size(); level < decoded.levels.size(); ++level) {
        entry.reductions.emplace_back(decoded.levels[level]);
        entry.bytes += decoded.levels[level].pixels.size() * sizeof(Color);
    }
}

bool wants(const TextureCache::Entry& entry, bool isNew, std::size_t reduction) {
    return isNew || (!entry.reductions.empty() && entry.reductions.size() <= reduction);
}

std::size_t decodingThreads() { return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostThreads); }

// Where GL runs in software, textures lie on the heap, which would keep the holes that they leave.
void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

Texture::Texture(const Bitmap& bitmap) { create(bitmap.width, bitmap.height, bitmap.pixels.data()); }

// Cleared a band at a time, so that no transparent picture of the whole size is made only to be copied.
Texture::Texture(Size size) {
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    create(width, height, nullptr);
    const Bitmap band(width, std::min(height, kClearingRows));
    for (int top = 0; top < height; top += band.height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, std::min(band.height, height - top), GL_RGBA, GL_UNSIGNED_BYTE,
                        band.pixels.data());
    }
}

void Texture::create(int width, int height, const void* pixels) {
    glGenTextures(1, &id_);
    bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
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
    return reductions[std::min(reductionFor(pixelsPerTexel), reductions.size() - 1)];
}

const TextureCache::Entry& TextureCache::use(const std::shared_ptr<const PictureFile>& file, float pixelsPerTexel) {
    const auto [place, isNew] = entries_.try_emplace(file);
    Entry& entry = place->second;
    const std::size_t reduction = reductionFor(pixelsPerTexel);
    if (wants(entry, isNew, reduction)) make({file, reduction});
    entry.lastUsed = frame_;
    return entry;
}

const TextureCache::Entry* TextureCache::made(const std::shared_ptr<const PictureFile>& file, float pixelsPerTexel) {
    const auto found = entries_.find(file);
    const std::size_t reduction = reductionFor(pixelsPerTexel);
    if (found == entries_.end() || wants(found->second, false, reduction)) {
        noted_.push_back({file, reduction});
        return nullptr;
    }
    found->second.lastUsed = frame_;
    return &found->second;
}

void TextureCache::make(const Noted& noted) { keep(noted.file, decode(*noted.file, noted.reduction)); }

void TextureCache::keep(const std::shared_ptr<const PictureFile>& file, const Decoded& decoded) {
    Entry& entry = entries_[file];
    bytes_ -= entry.bytes;
    upload(*file, decoded, entry);
    bytes_ += entry.bytes;
    entry.lastUsed = frame_;
}

// Decoding is most of the cost of a new screen, and each picture is decoded alone, so they are shared among threads
// with the largest first. GL is called from this thread only, as each picture comes, in the order noted.
bool TextureCache::makeNoted() {
    if (noted_.empty()) return false;
    std::vector<Noted> jobs;
    std::unordered_map<const PictureFile*, std::size_t> jobOf;
    for (const Noted& noted : std::exchange(noted_, {})) {
        const auto [place, isNew] = jobOf.try_emplace(noted.file.get(), jobs.size());
        if (isNew) jobs.push_back(noted);
        jobs[place->second].reduction = std::max(jobs[place->second].reduction, noted.reduction);
    }
    std::ranges::stable_sort(jobs, std::greater{},
                             [](const Noted& job) { return job.file->size.width * job.file->size.height; });

    // Their memory is taken here, so that once uploaded it goes back to the heap from which textures are made, not to
    // one that a decoding thread would keep. It is written only by the thread that decodes into it.
    std::vector<Bitmap> pixels(jobs.size(), Bitmap(0, 0));
    for (std::size_t job = 0; job < jobs.size(); ++job) {
        const Size size = jobs[job].file->size;
        pixels[job].pixels.reserve(static_cast<std::size_t>(size.width * size.height));
    }
    std::vector<std::promise<Decoded>> results(jobs.size());
    std::atomic<std::size_t> next = 0;
    std::counting_semaphore<> room(kMostWaiting);  // so that the pixels waiting to be uploaded stay few
    const auto work = [&] {
        // Room is taken before a job, so that the jobs that have it are the next ones to be uploaded.
        while (true) {
            room.acquire();
            const std::size_t job = next++;
            if (job >= jobs.size()) return room.release();
            try {
                results[job].set_value(decode(*jobs[job].file, jobs[job].reduction, std::move(pixels[job])));
            } catch (...) {
                results[job].set_exception(std::current_exception());
            }
        }
    };
    std::vector<std::jthread> threads;
    for (std::size_t thread = 0; thread < std::min(decodingThreads(), jobs.size()); ++thread)
        threads.emplace_back(work);
    try {
        for (std::size_t job = 0; job < jobs.size(); ++job) {
            keep(jobs[job].file, results[job].get_future().get());
            room.release();
        }
    } catch (...) {
        next = jobs.size();  // and the threads are let go
        room.release(static_cast<std::ptrdiff_t>(threads.size()));
        throw;
    }
    return true;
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
