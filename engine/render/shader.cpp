/*
 * Holds a shader's source and the values to draw it with.
 */
#include "engine/render/shader.h"

#include "engine/assets/assets.h"
#include "engine/render/picture.h"

namespace engine {

Shader::Shader(std::string_view path) : path_(path), source_(assets().read(path).value_or("")) {}

void Shader::setUniform(const std::string& name, std::vector<float> numbers) { uniforms_[name] = std::move(numbers); }

void Shader::setPicture(const std::string& name, std::string_view picturePath) {
    // An unknown picture leaves the one already set under this name.
    if (auto picture = findPicture(picturePath)) pictures_[name] = std::move(picture);
}

}  // namespace engine
