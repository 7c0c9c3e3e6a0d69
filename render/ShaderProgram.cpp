/*
 * Compiles a vertex and a fragment shader, links them into one OpenGL program and sends uniform
 * values to it by name. The constructor does all the building and leaves either a usable program
 * or a message in error_ with program_ at 0. After that, use() must come before the setters, since
 * they write to whichever program is bound. Uniform locations are looked up once per name and then
 * kept.
 */
#include "render/ShaderProgram.h"

#include <vector>

#include "engine/math/Vec3.h"
#include "render/Mat4.h"

namespace motolane {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL's length counts the closing zero, so an empty log can report 0. Keeping at least one zero
    // byte makes the result a valid empty string then.
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, const char* vertexSource, const char* fragmentSource)
    : name_(name) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    // The fragment stage is not tried after a vertex failure, so error_ keeps the first message.
    const GLuint fragment = vertex != 0 ? compile(GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (vertex == 0 || fragment == 0) {
        if (vertex != 0) glDeleteShader(vertex);
        return;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it when the program goes, so this is
    // right whether or not the link succeeded.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        error_ = name_ + ": link failed: " + infoLog(program, true);
        glDeleteProgram(program);
        return;
    }
    program_ = program;
}

ShaderProgram::~ShaderProgram() {
    if (program_ != 0) glDeleteProgram(program_);
}

GLuint ShaderProgram::compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        error_ =
            name_ + (stage == GL_VERTEX_SHADER ? ": vertex shader: " : ": fragment shader: ") + infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

void ShaderProgram::use() const { glUseProgram(program_); }

// Misses are cached too: a name the linker dropped gives -1, and GL silently ignores a write to
// location -1.
GLint ShaderProgram::location(const char* uniform) {
    const auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    const GLint found = program_ != 0 ? glGetUniformLocation(program_, uniform) : -1;
    locations_.emplace(uniform, found);
    return found;
}

// The overload picks the GL call, so the argument's type must match the uniform: a literal 1 goes
// out as an int, which GL rejects for a float.
void ShaderProgram::set(const char* uniform, float value) { glUniform1f(location(uniform), value); }
void ShaderProgram::set(const char* uniform, int value) { glUniform1i(location(uniform), value); }
void ShaderProgram::set(const char* uniform, float x, float y) { glUniform2f(location(uniform), x, y); }
void ShaderProgram::set(const char* uniform, float x, float y, float z) { glUniform3f(location(uniform), x, y, z); }
void ShaderProgram::set(const char* uniform, float x, float y, float z, float w) {
    glUniform4f(location(uniform), x, y, z, w);
}
void ShaderProgram::set(const char* uniform, const Vec3& v) { glUniform3f(location(uniform), v.x, v.y, v.z); }
void ShaderProgram::set(const char* uniform, const Mat4& m) {
    // GL_FALSE means no transposing, so the matrix must be stored column by column.
    glUniformMatrix4fv(location(uniform), 1, GL_FALSE, m.m.data());
}
void ShaderProgram::setVec4Array(const char* uniform, const float* values, int count) {
    if (count > 0) glUniform4fv(location(uniform), count, values);
}

}  // namespace motolane
