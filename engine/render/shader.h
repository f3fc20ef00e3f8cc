// A fragment shader from the assets and the values of its uniforms, for Node::setShader. It is compiled when first
// drawn with; one that is missing or faulty leaves the drawing plain.
//
// A shader is given `uniform sampler2D u_picture`, `varying vec2 v_place` and `varying vec4 v_tint`. All colours are
// multiplied by their alpha, and so must its result be.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Picture;

class Shader {
public:
    explicit Shader(std::string_view path);

    const std::string& path() const { return path_; }
    const std::string& source() const { return source_; }  // empty if the file is missing

    void setUniform(const std::string& name, std::vector<float> numbers);  // a float, or a vector of two to four
    void setPicture(const std::string& name, std::string_view picturePath);
    const auto& uniforms() const { return uniforms_; }
    const auto& pictures() const { return pictures_; }

private:
    std::string path_, source_;
    std::map<std::string, std::vector<float>> uniforms_;
    std::map<std::string, std::shared_ptr<const Picture>> pictures_;
};

}  // namespace engine
