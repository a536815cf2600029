#pragma once

#include <array>

#include "platform/scene/component.h"

namespace ostrela {

// Turns the wheel tile until the hero lands on it, and then dims every piece but the one that he has won.
class WheelOfFortuneController final : public Component {
public:
    static constexpr int kPieceCount = 7;

    void Describe(Fields& fields) override;

    void SetIdleState();
    void SetLandingState(int landingIndex);

private:
    // The centre, then the six sectors.
    std::array<Ref<Node>, kPieceCount> _pieceObject;
};

}  // namespace ostrela
