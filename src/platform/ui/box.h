#pragma once

#include <glm/common.hpp>

#include "platform/base/math.h"

namespace ostrela {

// An upright rectangle by its bottom left and top right corners.
struct Box {
    Vec2 low{0};
    Vec2 high{0};

    Vec2 size() const { return high - low; }
    Vec2 centre() const { return At(Vec2(0.5f)); }
    // (0, 0) is the bottom left corner and (1, 1) the top right one.
    Vec2 At(Vec2 fraction) const { return low + size() * fraction; }

    bool isEmpty() const { return high.x <= low.x || high.y <= low.y; }
    bool Holds(Vec2 point) const {
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
    }
    Box Grown(float by) const { return {low - by, high + by}; }
    Box Within(const Box& other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }
    Box Joined(const Box& other) const { return {glm::min(low, other.low), glm::max(high, other.high)}; }
    bool operator==(const Box&) const = default;
};

}  // namespace ostrela
