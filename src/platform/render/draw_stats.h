#pragma once

namespace ostrela {

// How much work a picture took.
struct DrawStats {
    int triangles = 0;
    int drawCalls = 0;
};

}  // namespace ostrela
