#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "render/Gl.h"

namespace motolane {

struct Mat4;
struct Vec3;

// A linked vertex and fragment shader with its uniforms looked up by name.
// A program that failed to build says why in error() and draws nothing.
class ShaderProgram {
public:
    ShaderProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool valid() const { return program_ != 0; }
    const std::string& error() const { return error_; }
    void use() const;

    void set(const char* uniform, float value);
    void set(const char* uniform, int value);
    void set(const char* uniform, float x, float y);
    void set(const char* uniform, float x, float y, float z);
    void set(const char* uniform, float x, float y, float z, float w);
    void set(const char* uniform, const Vec3& value);
    void set(const char* uniform, const Mat4& value);
    // Arrays of vec4, for the lamps of the scene.
    void setVec4Array(const char* uniform, const float* values, int count);

private:
    GLint location(const char* uniform);
    GLuint compile(GLenum stage, const char* source);

    std::string name_;
    std::string error_;
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace motolane
