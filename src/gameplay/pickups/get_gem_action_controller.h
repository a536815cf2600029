#pragma once

#include <array>

#include "gameplay/pickups/loot_flight.h"
#include "platform/scene/component.h"

namespace ostrela {

class Image;

// Throws gem icons up from its place on the display and flies them to their counter. The gems have been counted
// already, so an icon for which the pool has no room is simply not shown.
class GetGemActionController final : public Component, public LootFlight {
public:
    void CreateGem(int gemIndex, int count, Node& targetTransform);

private:
    static constexpr int kPoolSize = 12;

    void OnCreate() override;
    Sequence FlyGem(Ref<Image> image, int gemIndex, Ref<Node> target);

    std::array<Ref<Image>, kPoolSize> _gemImage;
};

}  // namespace ostrela
