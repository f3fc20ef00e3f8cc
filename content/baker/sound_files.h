// Synthesised samples as the bytes of a sound file.
#pragma once

#include <span>
#include <string>

namespace baker {

std::string wavFile(std::span<const float> samples);
std::string mp3File(std::span<const float> samples);

}  // namespace baker
