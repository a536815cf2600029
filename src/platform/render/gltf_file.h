#pragma once

#include <string_view>

#include "platform/render/model.h"

namespace ostrela {

// Reads the bytes of a .glb file and throws if they are damaged. glTF is right-handed, and this is the one place where
// its x is mirrored.
Model ReadGltf(std::string_view bytes);

}  // namespace ostrela
