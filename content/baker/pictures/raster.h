// Turns SVG text into the bytes of a PNG file with straight alpha. Safe on any thread.
#pragma once

#include <string>

namespace baker {

std::string renderPng(const std::string& svg, int width, int height);

}  // namespace baker
