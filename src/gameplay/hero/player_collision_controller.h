#pragma once

#include "gameplay/hero/hero_rules.h"
#include "platform/scene/component.h"

namespace ostrela {

// Turns the flying hero's contacts into what they mean: a blow, an event tile, a floor of the arena or a fall. It only
// decides; PlayerController plays out what follows.
class PlayerCollisionController final : public Component {
public:
    void OnContact(Collider& other) override;
    void OnTrigger(Collider& other) override;
};

// Where a wheel tile's pieces are at this moment.
WheelLayout LayoutOfWheel(const Node& tile);

}  // namespace ostrela
