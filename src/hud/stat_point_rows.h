#pragma once

#include <array>

#include "core/data/progress_limits.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "platform/scene/callback.h"

namespace ostrela {

class Animator;

// The three rows in which stat points are spent, on Health, Attack and Fatality. The level-up window and the lobby's
// character tab each hold one, laid out by "Prefab/UI/StatPointRows".
class StatPointRows {
public:
    static constexpr int kPointLimit = kStatPointLimit;

    // As part of the owner's Describe.
    void Describe(Fields& fields);
    // A press of a plus button calls this with its row.
    void Bind(Component& owner, const Callback<int>& plusButtonEvent) const;

    // Shows the points as of the last refresh of the hero's parameters.
    void Show() const;
    // Plays the button sound, flashes the row, stores the point and refreshes the hero's parameters.
    void Spend(int index) const;

private:
    static constexpr int kRowCount = PlayerParameterController::kPointStatCount;

    void SetStatSlotUI(int index) const;

    std::array<Ref<Node>, kRowCount> _statSlotUI;
    std::array<Ref<Animator>, kRowCount> _statUpEffect;
};

}  // namespace ostrela
