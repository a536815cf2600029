#pragma once

#include "platform/base/math.h"

namespace ostrela {

class Camera;
class Canvas;
class Text;

struct UIHelper {
    // Where the camera shows a point of the world, measured from the canvas's centre.
    static Vec2 WorldToCanvas(const Canvas& canvas, Vec3 worldPosition, const Camera& camera);
    // Moves a text along its line to just behind another. Both have their pivots on the left.
    static void PlaceAfter(Text& label, const Text& previous, float gap);
};

// An item of the equipment strip and the value that it is sorted by.
struct SortingData {
    float _status = 0;
    int _index = 0;
};

// A symbol of a reel of the slot machine, by its index. The reels keep their symbols' order themselves, so nothing
// makes one yet.
struct SlotInfo {
    int _slotItemIndex = 0;
};

}  // namespace ostrela
