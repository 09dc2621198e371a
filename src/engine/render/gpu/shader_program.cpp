/*
 * Compiles one source as both vertex and fragment stage, links them, and keeps a list of the
 * uniforms that the linked program really uses. Each listed uniform holds a copy of the numbers
 * last sent, so unchanged values cost no OpenGL call. The constructor needs a current context, and
 * `Use` must come before any `Send`, which writes to whichever program is current. If a step
 * throws, `_program` is already built and its destructor deletes the program.
 */
#include "engine/render/gpu/shader_program.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace ironwake {
namespace {

// Full precision throughout: a software renderer emulates half floats, slowly.
constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
// A source declares `varying vec2 uv;` once: it becomes an output of the vertex stage and an input
// of the fragment stage.
constexpr const char* kVertexPreamble = "#define VERTEX\n#define varying out\n";
constexpr const char* kFragmentPreamble = "#define FRAGMENT\n#define varying in\nout vec4 fragColor;\n";

// In the order of `VertexInput`.
constexpr std::array kInputNames{"aPosition", "aNormal", "aColor", "aUv", "aExtra", "aExtra2"};

using MessageBuffer = std::array<char, 2048>;

// The types accepted here are the ones `Send` can pass on, so a new type must be added to both.
int NumbersIn(GLenum type, const std::string& name) {
    switch (type) {
        case GL_INT:
        case GL_FLOAT: return 1;
        case GL_FLOAT_VEC2: return 2;
        case GL_FLOAT_VEC3: return 3;
        case GL_FLOAT_VEC4: return 4;
        case GL_FLOAT_MAT4: return 16;
        default: throw std::runtime_error("the uniform " + name + " has a type that materials cannot set");
    }
}

}  // namespace

void ShaderProgram::Uniform::Send(std::span<const float> numbers) {
    // Numbers beyond the uniform's own length are dropped.
    numbers = numbers.first(std::min(numbers.size(), Sent.size()));
    const auto rest = Sent.begin() + std::ssize(numbers);
    const auto isZero = [](float number) { return number == 0; };
    // If {1, 0, 0, 0} was sent, a lone 1 changes nothing: the first number matches and the rest
    // are zero already. Sending 1, 2 does differ, and goes out as {1, 2, 0, 0}.
    if (std::equal(numbers.begin(), numbers.end(), Sent.begin()) && std::all_of(rest, Sent.end(), isZero)) return;

    std::ranges::copy(numbers, Sent.begin());
    std::fill(rest, Sent.end(), 0.0f);
    switch (Type) {
        case GL_INT: glUniform1i(Location, static_cast<int>(Sent[0])); break;
        case GL_FLOAT: glUniform1fv(Location, ArrayLength, Sent.data()); break;
        case GL_FLOAT_VEC2: glUniform2fv(Location, ArrayLength, Sent.data()); break;
        case GL_FLOAT_VEC3: glUniform3fv(Location, ArrayLength, Sent.data()); break;
        case GL_FLOAT_VEC4: glUniform4fv(Location, ArrayLength, Sent.data()); break;
        case GL_FLOAT_MAT4: glUniformMatrix4fv(Location, ArrayLength, GL_FALSE, Sent.data()); break;
    }
}

ShaderProgram::ShaderProgram(const std::string& source) {
    AttachStage(GL_VERTEX_SHADER, source);
    AttachStage(GL_FRAGMENT_SHADER, source);
    Link();
    ListUniforms();
}

void ShaderProgram::Use() {
    glUseProgram(_program.Name());
    // Units are set once, at first use, because that needs the program to be current; the program
    // then remembers them.
    if (std::exchange(_hasTextureUnits, true)) return;
    for (const Uniform& uniform : Uniforms) {
        if (uniform.TextureUnit) glUniform1i(uniform.Location, *uniform.TextureUnit);
    }
}

void ShaderProgram::AttachStage(unsigned stage, const std::string& source) {
    // GLSL wants `#version` before all else, so the preamble leads and the source must not bring
    // its own.
    const char* const pieces[] = {kPreamble, stage == GL_VERTEX_SHADER ? kVertexPreamble : kFragmentPreamble,
                                  source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    // Attaching must come before the delete: an attached shader is only marked for deletion, so
    // its status and messages can still be read below.
    glAttachShader(_program.Name(), shader);
    glDeleteShader(shader);  // It lives on for as long as the program does.

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    MessageBuffer messages{};
    glGetShaderInfoLog(shader, messages.size(), nullptr, messages.data());
    throw std::runtime_error(messages.data());
}

void ShaderProgram::Link() {
    // Locations take effect only at linking, so they are bound first. The index in the list is the
    // location, which makes `aUv` 3 in every program.
    for (GLuint input = 0; input < kInputNames.size(); ++input) {
        glBindAttribLocation(_program.Name(), input, kInputNames[input]);
    }
    glLinkProgram(_program.Name());

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program.Name(), GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    MessageBuffer messages{};
    glGetProgramInfoLog(_program.Name(), messages.size(), nullptr, messages.data());
    throw std::runtime_error(messages.data());
}

void ShaderProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(_program.Name(), GL_ACTIVE_UNIFORMS, &count);
    int nextTextureUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> declared{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_program.Name(), index, declared.size(), nullptr, &length, &type, declared.data());
        std::string name = declared.data();
        // OpenGL reports an array as `name[0]`, while materials know it by the bare name.
        if (name.ends_with("[0]")) name.erase(name.find('['));

        Uniform uniform{name, glGetUniformLocation(_program.Name(), name.c_str()), type, length};
        if (type == GL_SAMPLER_2D) {
            uniform.TextureUnit = nextTextureUnit++;
        } else {
            // An array of 8 `vec4` takes 4 * 8 = 32 floats. They start at zero, as uniforms do
            // after linking, so the copy is right before anything is sent.
            uniform.Sent.resize(static_cast<size_t>(NumbersIn(type, name)) * length);
        }
        Uniforms.push_back(std::move(uniform));
    }
}

}  // namespace ironwake
