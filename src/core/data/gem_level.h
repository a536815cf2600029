#pragma once

namespace ostrela {

// Where a count of time-trial gems stands: at `level`, with `progress` of the `step` gems that lead to the next. A
// negative count stands at level 0, whose bonus is none, with an empty gauge.
struct GemLevel {
    int level = 1;
    float progress = 0;
    int step = 0;
};

GemLevel GemLevelOf(int count);
// For a gauge that counts up smoothly.
GemLevel GemLevelOf(float count);

}  // namespace ostrela
