/*
 * Moves one reel through a spin. SpinStart fixes the distance before anything moves, Spin covers
 * it at a steady speed and then settles two symbols further on, and MoveTo places the symbols for
 * the distance so far. GetSelectedIndex works from the start and the target alone, so its answer
 * is known as soon as the spin begins.
 */
#include "lobby/time_trial/slot_ui_controller.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "platform/base/random.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace ostrela {
namespace {

constexpr float kSymbolPitch = 100;
constexpr float kReelLength = kSymbolPitch * kSymbolCount;

// The symbols that pass at full speed, and those that pass while the reel settles.
constexpr int kFewestSpinSymbols = 15;
constexpr int kMostSpinSymbols = 22;
constexpr int kSettleSymbols = 2;
constexpr float kSpinSeconds = 1.5f;
constexpr float kSettleSeconds = 0.4f;

}  // namespace

void SlotUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_slotItemImage));
}

void SlotUIController::OnCreate() {
    _slotAnchorRectTransform = &node().Get<Rect>();
}

float SlotUIController::easeOutBack(float start, float end, float value) {
    return start + (end - start) * Eased(Ease::OutBack, value);
}

void SlotUIController::SetStartPosition(int index) {
    _startIndex = index % kSymbolCount;
    MoveTo(0);
}

void SlotUIController::SpinStart(bool isFirstSpin, VoidCallback finishCallback) {
    // This must precede the new draw, because GetSelectedIndex still reads the last spin's target.
    // Before a first spin there is no such target, and the settling symbols would be added
    // wrongly.
    SetStartPosition(isFirstSpin ? _startIndex : GetSelectedIndex());
    _spinFinishCallback = std::move(finishCallback);
    _targetMoveAmount = -kSymbolPitch * static_cast<float>(Random().Int(kFewestSpinSymbols, kMostSpinSymbols + 1));
    Start(Spin());
}

// From symbol 5 with a target of -1500, the reel passes 15 + 2 symbols; 22 % 7 leaves symbol 1 on
// the line.
int SlotUIController::GetSelectedIndex() const {
    return (_startIndex + static_cast<int>(_targetMoveAmount / -kSymbolPitch) + kSettleSymbols) % kSymbolCount;
}

Sequence SlotUIController::Spin() {
    while (_totalMoveAmount > _targetMoveAmount) {
        // The speed follows from the distance, so a long spin takes the same 1.5 seconds as a
        // short one.
        MoveTo(_totalMoveAmount + _targetMoveAmount / kSpinSeconds * Time::Delta());
        co_await NextFrame();
    }
    PlaySound("SpinStop");

    // The last frame may have run past the target. Settling starts from the real position but ends
    // at a place reckoned from the target, so the excess disappears.
    const float from = _totalMoveAmount;
    const float stop = _targetMoveAmount - kSymbolPitch * kSettleSymbols;
    for (float time = 0; time < kSettleSeconds;) {
        time += Time::Delta();
        MoveTo(easeOutBack(from, stop, std::min(time / kSettleSeconds, 1.0f)));
        co_await NextFrame();
    }
    _spinFinishCallback();
}

// The symbols form a ring, and each takes its place nearest to the line.
void SlotUIController::MoveTo(float totalMoveAmount) {
    _totalMoveAmount = totalMoveAmount;
    for (int symbol = 0; symbol < kSymbolCount; ++symbol) {
        const float y = kSymbolPitch * static_cast<float>(symbol - _startIndex) + totalMoveAmount;
        // With seven symbols the ring is 700 long, so a symbol at 500 appears at -200 instead.
        _slotItemImage[symbol]->rect().SetAnchoredPosition({0, std::remainder(y, kReelLength)});
    }
}

}  // namespace ostrela
