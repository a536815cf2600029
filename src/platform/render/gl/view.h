#pragma once

#include <vector>

#include "platform/base/math.h"

namespace ostrela {

class Camera;
class Light;
class Lighting;

// What holds for everything that one camera draws of one layer.
struct View {
    const Camera& camera;
    Mat4 worldToClip;
    const Lighting& lighting;
    const std::vector<const Light*>& lights;
    bool hasFog;
};

}  // namespace ostrela
