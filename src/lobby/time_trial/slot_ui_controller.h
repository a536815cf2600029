#pragma once

#include <array>

#include "lobby/time_trial/slot_prize.h"
#include "platform/scene/callback.h"
#include "platform/scene/component.h"

namespace ostrela {

class Image;
class Rect;

// One reel of the slot machine. Its stop is drawn when it starts, and the symbols' places follow from the distance
// moved alone, so the symbol that is paid is the one on the line at any frame rate.
class SlotUIController : public Component {
public:
    using VoidCallback = Callback<>;

    void Describe(Fields& fields) override;

    // Puts that symbol on the line.
    void SetStartPosition(int index);
    // A later spin goes on from where the one before it stopped. The callback runs once the reel stands still.
    void SpinStart(bool isFirstSpin, VoidCallback finishCallback);
    // The symbol on which the latest spin stops.
    int GetSelectedIndex() const;
    // From start to end and a little beyond, then back: the settling reel's way.
    static float easeOutBack(float start, float end, float value);

private:
    void OnCreate() override;
    Sequence Spin();
    void MoveTo(float totalMoveAmount);

    std::array<Ref<Image>, kSymbolCount> _slotItemImage;
    Ref<Rect> _slotAnchorRectTransform;
    int _startIndex = 0;
    // Both are negative, as the reel moves down. The target is where it begins to settle.
    float _totalMoveAmount = 0;
    float _targetMoveAmount = 0;
    VoidCallback _spinFinishCallback;
};

}  // namespace ostrela
