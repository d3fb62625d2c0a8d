/*
 * Builds a GL program from a vertex and a fragment file of the same name, and sets its uniforms.
 * Both stages get the same preamble, in which each switch becomes a macro, so one pair of files
 * can serve several variants. A stage that does not compile, or a program that does not link, ends
 * in a ContentError.
 */
#include "engine/render/gl/Shader.h"

#include <GLES3/gl3.h>

#include "engine/scene/Content.h"

namespace vantorel {
namespace {

[[noreturn]] void Fail(std::string_view address, GLuint name, decltype(glGetShaderInfoLog) readLog) {
    std::array<char, 512> log{};
    readLog(name, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    // Only the log's first line goes into the message; without a line feed, substr takes the whole
    // text.
    throw ContentError(fmt::format("{}: {}", address, text.substr(0, text.find('\n'))));
}

GlName Compile(GLenum kind, const std::string& address, const std::string& preamble) {
    const std::string source = preamble + Content::I->Read(address);
    const char* text = source.c_str();
    // The lambda fits glDeleteShader, which takes a single name, to the deleter's count and
    // pointer.
    GlName stage(glCreateShader(kind), [](int, const unsigned* name) { glDeleteShader(*name); });
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint isCompiled = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        Fail(address, stage, glGetShaderInfoLog);
    }
    return stage;
}

}  // namespace

Shader::Shader(std::string_view name, const std::vector<std::string_view>& switches)
    : program(glCreateProgram(), [](int, const unsigned* made) { glDeleteProgram(*made); }) {
    std::string preamble = "#version 300 es\nprecision highp float;\n";
    for (const std::string_view macro : switches) {
        preamble += fmt::format("#define {}\n", macro);
    }
    // Line numbers in compile errors then count from the top of the file, not of the preamble.
    preamble += "#line 1\n";

    const std::string address = fmt::format("shaders/{}", name);
    // The stage's GlName dies with this statement, but GL keeps an attached shader until its
    // program lets go.
    glAttachShader(program, Compile(GL_VERTEX_SHADER, address + ".vert", preamble));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, address + ".frag", preamble));
    glLinkProgram(program);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        Fail(address, program, glGetProgramInfoLog);
    }
}

void Shader::Use() const {
    glUseProgram(program);
}

void Shader::Set(const char* uniform, int value) const {
    // glUniform calls write to the program in use, so Use must come before any Set.
    glUniform1i(Location(uniform), value);
}

void Shader::Set(const char* uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(const char* uniform, Vec2 value) const {
    glUniform2f(Location(uniform), value.x, value.y);
}

void Shader::Set(const char* uniform, Vec3 value) const {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Shader::Set(const char* uniform, Vec4 value) const {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void Shader::Set(const char* uniform, const Color& value) const {
    glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}

void Shader::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
}

int Shader::Location(const char* uniform) const {
    auto found = locations.find(uniform);
    if (found == locations.end()) {
        // A name the program lacks is remembered as -1, which glUniform calls ignore.
        found = locations.emplace(uniform, glGetUniformLocation(program, uniform)).first;
    }
    return found->second;
}

}  // namespace vantorel
