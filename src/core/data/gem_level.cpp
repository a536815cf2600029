#include "core/data/gem_level.h"

#include <cmath>

namespace ostrela {
namespace {

constexpr int kFirstStep = 15;
constexpr float kStepGrowth = 1.08f;

// A count below zero, which only damaged data can hold, stands below the first level and gives no bonus.
template <class Number>
GemLevel Climb(Number count) {
    if (count < 0) return {0, 0, kFirstStep};
    int level = 1;
    int step = kFirstStep;
    while (count >= static_cast<Number>(step)) {
        count -= static_cast<Number>(step);
        step = static_cast<int>(std::ceil(static_cast<float>(step) * kStepGrowth));
        ++level;
    }
    return {level, static_cast<float>(count), step};
}

}  // namespace

GemLevel GemLevelOf(int count) {
    return Climb(count);
}

GemLevel GemLevelOf(float count) {
    return Climb(count);
}

}  // namespace ostrela
