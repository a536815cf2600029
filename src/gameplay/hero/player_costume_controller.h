#pragma once

#include <vector>

#include "core/data/game_types.h"
#include "platform/scene/component.h"

namespace ostrela {

class MeshView;
class Particles;

// Dresses the hero. His model holds every mesh of every equipment type, named like "Helm3"; the one that the worn piece
// uses is switched on and given the piece's texture. A candy weapon also sparkles and keeps its trail on.
class PlayerCostumeController final : public Component {
public:
    using EquipmentType = ostrela::EquipmentType;

    void Describe(Fields& fields) override;

    void SetPlayerCostume();

    // By renderer index, and empty where no piece has that index.
    const std::vector<Ref<MeshView>>& renderers(EquipmentType type) const;

private:
    void OnBound() override;
    void Wear(EquipmentType type) const;
    using Renderers = std::vector<Ref<MeshView>> PlayerCostumeController::*;
    static Renderers RenderersOf(EquipmentType type);

    std::vector<Ref<MeshView>> _weaponRenderer;
    std::vector<Ref<MeshView>> _helmRenderer;
    std::vector<Ref<MeshView>> _upperArmorRenderer;
    std::vector<Ref<MeshView>> _lowerArmorRenderer;
    Ref<Particles> _candyWeaponEffect;
};

}  // namespace ostrela
