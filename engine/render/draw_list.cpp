/*
 * Collects a frame's triangles in batches of one style each and plays them to OpenGL ES 2. add()
 * cuts convex shapes into triangles; submit() draws the batches in the order they came and empties
 * the list for the next frame. The two plain programs are built in the constructor, a shader's own
 * when it is first drawn, so building, submitting and destroying a DrawList need a current GL
 * context.
 */
#include "engine/render/draw_list.h"

#include <GLES2/gl2.h>

#include <array>

#include "engine/base/log.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Fixed slots, bound before each program is linked, so submit() sets the vertex pointers once for
// all programs.
enum Attribute : GLuint { Position, Place, Tint };

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_place;
attribute vec4 a_tint;
varying vec2 v_place;
varying vec4 v_tint;
void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_place = a_place;
    v_tint = a_tint;
})";

// The #line restarts the count, so that compile messages follow the lines of the shader's own
// source and not of this preamble.
constexpr const char* kFragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_picture;
varying vec2 v_place;
varying vec4 v_tint;
#line 1
)";

std::string messagesOf(GLuint object, decltype(&glGetShaderInfoLog) read) {
    std::array<char, 512> text{};
    read(object, text.size(), nullptr, text.data());
    return text.data();
}

GLuint buildProgram(std::string_view name, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    std::string messages;
    const auto attach = [&](GLenum kind, const std::string& source) {
        const GLuint shader = glCreateShader(kind);
        const char* text = source.c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        messages += messagesOf(shader, glGetShaderInfoLog);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, kVertexSource);
    attach(GL_FRAGMENT_SHADER, kFragmentPreamble + fragmentSource);
    glBindAttribLocation(program, Position, "a_position");
    glBindAttribLocation(program, Place, "a_place");
    glBindAttribLocation(program, Tint, "a_tint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    log("The shader {} does not compile: {}{}", name, messages, messagesOf(program, glGetProgramInfoLog));
    glDeleteProgram(program);
    return 0;
}

void setUniforms(GLuint program, const Shader& shader, TextureCache& textures) {
    constexpr std::array kSetters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    for (const auto& [name, numbers] : shader.uniforms()) {
        if (numbers.empty() || numbers.size() > kSetters.size()) continue;
        // Three numbers pick index 2, glUniform3fv. A name the program does not use has location
        // -1, which GL ignores.
        kSetters[numbers.size() - 1](glGetUniformLocation(program, name.c_str()), 1, numbers.data());
    }
    int unit = 0;
    for (const auto& [name, picture] : shader.pictures()) {
        // Unit 0 is left to the batch's own texture, which u_picture reads because a sampler that
        // is never set stays 0; these pictures take units from 1.
        glActiveTexture(GL_TEXTURE0 + ++unit);
        const TextureCache::Entry& entry = textures.use(picture->file);
        if (!entry.reductions.empty()) entry.reductions.front().bind();
        glUniform1i(glGetUniformLocation(program, name.c_str()), unit);
    }
    glActiveTexture(GL_TEXTURE0);
}

void setBlending(const DrawStyle& style) {
    if (style.opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    switch (style.blend) {
        // Colours come premultiplied, so the source factor is one and not its alpha.
        case Blend::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Add: return glBlendFunc(GL_ONE, GL_ONE);
        // Adds the light below once more, times the source: 0.3 under 0.5 gives 0.3 * 0.5 + 0.3 =
        // 0.45.
        case Blend::Brighten: return glBlendFunc(GL_DST_COLOR, GL_ONE);
    }
}

void setClip(const Rect& clip, Size window) {
    if (clip == Rect{{}, window}) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip.left(), clip.bottom(), clip.size.width, clip.size.height);
}

}  // namespace

DrawList::DrawList()
    : textured_(buildProgram("for pictures", "void main() { gl_FragColor = texture2D(u_picture, v_place) * v_tint; }")),
      flat_(buildProgram("for colours", "void main() { gl_FragColor = v_tint; }")) {}

DrawList::~DrawList() {
    glDeleteProgram(textured_);
    glDeleteProgram(flat_);
    for (const auto& [source, program] : programs_) glDeleteProgram(program);
}

void DrawList::add(const DrawStyle& style, std::span<const Vertex> convexShape) {
    // Only neighbours are joined, since moving a batch could change what covers what.
    if (batches_.empty() || batches_.back().style != style) {
        batches_.push_back({style, static_cast<int>(vertices_.size()), 0});
    }
    // A fan around corner 0: a square gives corners 0 1 2 and 0 2 3, and fewer than three corners
    // give no triangle.
    for (std::size_t i = 2; i < convexShape.size(); ++i) {
        vertices_.insert(vertices_.end(), {convexShape[0], convexShape[i - 1], convexShape[i]});
        batches_.back().count += 3;
    }
}

void DrawList::clear() {
    vertices_.clear();
    batches_.clear();
}

unsigned DrawList::programFor(const DrawStyle& style) {
    if (style.shader && !style.shader->source().empty()) {
        const auto [place, isNew] = programs_.try_emplace(style.shader->source());
        // A failed build stays in the map as 0, so it is tried and logged once, and a plain
        // program draws instead.
        if (isNew) place->second = buildProgram(style.shader->path(), style.shader->source());
        if (place->second) return place->second;
    }
    return style.texture ? textured_ : flat_;
}

void DrawList::submit(Size window, TextureCache& textures) {
    glViewport(0, 0, window.width, window.height);
    // glClear() obeys the scissor, which the last batch of the frame before may have left on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (vertices_.empty()) return clear();

    // Pixels become GL's -1 to 1: in a window 800 wide, x = 600 gives 600 * 2 / 800 - 1 = 0.5. The
    // vertices are changed in place, so they can be submitted only once.
    const Transform toGl{{2 / window.width, 0}, {0, 2 / window.height}, {-1, -1}};
    for (Vertex& vertex : vertices_) vertex.pixel = toGl.apply(vertex.pixel);
    // GL reads straight from this vector while drawing, so it may not change until the loop ends.
    glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].pixel);
    glVertexAttribPointer(Place, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].place);
    glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_[0].tint);
    for (const Attribute attribute : {Position, Place, Tint}) glEnableVertexAttribArray(attribute);

    GLuint inUse = 0;
    for (const auto& [style, first, count] : batches_) {
        if (const GLuint program = programFor(style); program != inUse) glUseProgram(inUse = program);
        if (style.shader) setUniforms(inUse, *style.shader, textures);
        if (style.texture) style.texture->bind(style.smooth);
        setBlending(style);
        setClip(style.clip, window);
        glDrawArrays(GL_TRIANGLES, first, count);
    }
    clear();
}

}  // namespace engine
