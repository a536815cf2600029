#pragma once

#include <vector>

#include "platform/base/math.h"

namespace tinygltf {
class Model;
}

namespace ostrela {

// The elements of a glTF accessor as floats. What an element lacks is taken from (0, 0, 0, 1), and a matrix comes as
// its four columns. An accessor that reaches outside its buffer is a Fault.
std::vector<Vec4> ReadAccessor(const tinygltf::Model& file, int index);

}  // namespace ostrela
