#pragma once

#include "platform/render/drawable.h"

namespace ostrela {

// A soft shadow straight below its node, which fades as the node rises. It shows only on surfaces at the ground's
// height, so it ends at a ledge.
class Shadow : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    // At the node's scale of 1.
    float _diameter = 1;
    float _opacity = 0.45f;
    // In the world.
    float _ground = 0;
    // The height above the ground at which nothing is left of it.
    float _fadeHeight = 14;
};

}  // namespace ostrela
