/*
 * Builds a GL program from a fixed vertex stage, which hands position, place and tint straight on,
 * and a fragment stage whose colour is the caller's expression. Both stages are compiled and
 * attached before the link, and the program is returned for the caller to use.
 */
#include "bench/bare_program.h"

#include <GLES2/gl2.h>

#include <string>
#include <utility>

unsigned bareProgram(std::string_view colour) {
    const std::pair<GLenum, std::string> stages[] = {
        {GL_VERTEX_SHADER,
         "attribute vec2 a_position, a_place; attribute vec4 a_tint; varying vec2 place; varying vec4 tint;"
         "void main() { gl_Position = vec4(a_position, 0.0, 1.0); place = a_place; tint = a_tint; }"},
        {GL_FRAGMENT_SHADER,
         "precision highp float; uniform sampler2D picture; varying vec2 place; varying vec4 tint;"
         "void main() { gl_FragColor = " +
             std::string(colour) + "; }"},
    };
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : stages) {
        const GLuint shader = glCreateShader(kind);
        const char* text = source.c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // A binding counts from the next link on, so these come before glLinkProgram. They let callers
    // set their vertex pointers by BareAttribute, without asking the program.
    glBindAttribLocation(program, BarePosition, "a_position");
    glBindAttribLocation(program, BarePlace, "a_place");
    glBindAttribLocation(program, BareTint, "a_tint");
    glLinkProgram(program);
    return program;
}
