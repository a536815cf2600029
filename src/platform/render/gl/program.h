#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace ostrela {

// A vertex shader linked with the fragment shader that every surface shares. The vertex shader ends by calling
// `HandOver(surface, added, uv)`: a premultiplied colour that multiplies the texture, and light that is added to that.
class Program {
public:
    Program(std::string_view vertexShader, bool isTextured);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;
    // Sets a uniform of the program in use. The name must be a literal.
    void Set(std::string_view name, float value);
    void Set(std::string_view name, Vec2 value);
    void Set(std::string_view name, Vec3 value);
    void Set(std::string_view name, Vec4 value);
    void Set(std::string_view name, const Mat4& value);

private:
    int Locate(std::string_view name);

    uint32_t _id;
    std::map<std::string_view, int> _locations;
};

}  // namespace ostrela
