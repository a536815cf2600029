#pragma once

#include <array>

#include "gameplay/pickups/loot_flight.h"
#include "platform/scene/component.h"

namespace ostrela {

// Throws coins from where it stands and flies them to a place on the display. The run's gold grows as each arrives.
class GetGoldActionController final : public Component, public LootFlight {
public:
    // The coins are worth `count` together.
    void CreateCoin(int count, Node& targetTransform);

private:
    static constexpr int kPoolSize = 40;

    void OnCreate() override;
    Sequence FlyCoin(Ref<Node> coin, int value);
    Vec3 TargetInWorld() const;

    Ref<Node> _targetTransform;
    std::array<Ref<Node>, kPoolSize> _coinObj;
};

}  // namespace ostrela
