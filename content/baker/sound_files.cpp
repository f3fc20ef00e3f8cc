/*
 * Packs mono float samples into WAV or MP3 bytes at kSampleRate. The WAV is nested from chunks by
 * hand, while the MP3 goes through LAME, one encode at a time. Samples should lie within -1 to 1,
 * as nothing here clips them.
 */
#include "content/baker/sound_files.h"

#include <lame/lame.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "content/baker/sound_synth.h"

namespace baker {
namespace {

// Lowest byte first: 300 in two bytes is 44, 1. A negative sample wraps on its way to size_t, and
// its low bytes are the two's complement that PCM expects.
std::string littleEndian(size_t value, int bytes) {
    std::string text;
    for (int byte = 0; byte < bytes; ++byte) text += static_cast<char>(value >> (8 * byte));
    return text;
}

// The length leaves out the name and itself. No padding is added, so bodies must be of even
// length, as 16 bytes of format and two per sample are.
std::string chunk(const std::string& name, const std::string& body) {
    return name + littleEndian(body.size(), 4) + body;
}

}  // namespace

std::string wavFile(std::span<const float> samples) {
    constexpr int kPcm = 1, kChannels = 1, kSampleBytes = 2;
    const std::string format = littleEndian(kPcm, 2) + littleEndian(kChannels, 2) + littleEndian(kSampleRate, 4) +
                               littleEndian(kSampleRate * kSampleBytes, 4) + littleEndian(kSampleBytes, 2) +
                               littleEndian(8 * kSampleBytes, 2);
    std::string data;
    for (const float sample : samples) data += littleEndian(std::lround(sample * 32767), kSampleBytes);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

std::string mp3File(std::span<const float> samples) {
    static std::mutex sharedTables;  // setting up any LAME encoder rewrites tables that all of them read
    const std::lock_guard lock(sharedTables);

    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), 96);
    lame_set_quality(lame.get(), 7);
    // Otherwise LAME would begin with a frame reserved for a tag that has to be filled in after
    // encoding.
    lame_set_bWriteVbrTag(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("the mp3 encoder did not start");

    const int count = static_cast<int>(samples.size());
    const int room = count + count / 4 + 2 * 7200;  // LAME's stated worst case, and its flush
    std::string bytes(room, '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    const int body = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), count, out, room);
    // A failed body is carried over into tail, so one check covers both calls. The flush writes
    // directly behind the body.
    const int tail = body < 0 ? body : lame_encode_flush(lame.get(), out + body, room - body);
    if (tail < 0) throw std::runtime_error("the mp3 encoder failed");
    bytes.resize(body + tail);
    return bytes;
}

}  // namespace baker
