#pragma once

#include <string>
#include <string_view>

#include "core/data/game_types.h"
#include "platform/scene/component.h"

namespace ostrela {

class Animator;
class Particles;

// A treasure chest in close-up. The model is its node's first child; its owner moves the node.
class ChestModel final : public Component {
public:
    void Describe(Fields& fields) override;

    ChestType type() const { return _type; }

    // Shuts the lid at once.
    void Idle();
    // Bounces as it meets the ground, and then idles unless it has been opened meanwhile.
    void Land();
    void Open(float fadeSeconds);

private:
    Sequence Bounce();
    Animator& animator() const;
    std::string Clip(std::string_view motion) const;

    ChestType _type = ChestType::Small;
    Ref<Particles> _openEffect;
};

}  // namespace ostrela
