/*
 * Shows the meshes and textures of the equipment that is worn and hides the rest. Binding walks
 * the whole catalogue once and files each mesh under its type and renderer index; dressing then
 * only looks up these tables. The worn weapon also decides the hero's trail and sparkle.
 */
#include "gameplay/hero/player_costume_controller.h"

#include <fmt/core.h>

#include "core/data/game_data_manager.h"
#include "core/equipment/equipment_piece.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/weapon_trail_controller.h"
#include "platform/animation/particles.h"
#include "platform/base/enum_names.h"
#include "platform/base/fault.h"
#include "platform/render/material.h"
#include "platform/render/mesh_view.h"
#include "platform/render/texture.h"
#include "platform/scene/fields.h"

namespace ostrela {
namespace {

// The weapons from this one on are candy, each with a trail of its own.
constexpr int kFirstCandyWeapon = 17;

}  // namespace

void PlayerCostumeController::Describe(Fields& fields) {
    fields.Link(FIELD(_candyWeaponEffect));
}

void PlayerCostumeController::OnBound() {
    for (const EquipmentPiece& piece : EquipmentPiece::All()) {
        auto& views = this->*RenderersOf(piece.type);
        const auto index = static_cast<size_t>(piece.RendererIndex());
        // Pieces may come in any order, so a table grows as needed: index 3 in a table of one
        // makes it four long, and 1 and 2 stay empty until their pieces come.
        if (index >= views.size()) views.resize(index + 1);
        views[index] = &node().Get<MeshView>(fmt::format("{}{}", EnumName(piece.type), index));
    }
}

// A pointer to the member lets one mapping serve both the filling in OnBound and the const lookup.
PlayerCostumeController::Renderers PlayerCostumeController::RenderersOf(EquipmentType type) {
    switch (type) {
        case EquipmentType::Weapon: return &PlayerCostumeController::_weaponRenderer;
        case EquipmentType::Helm: return &PlayerCostumeController::_helmRenderer;
        case EquipmentType::UpperArmor: return &PlayerCostumeController::_upperArmorRenderer;
        case EquipmentType::LowerArmor: return &PlayerCostumeController::_lowerArmorRenderer;
        default: throw Fault("the hero wears no {}", EnumName(type));
    }
}

const std::vector<Ref<MeshView>>& PlayerCostumeController::renderers(EquipmentType type) const {
    return this->*RenderersOf(type);
}

void PlayerCostumeController::SetPlayerCostume() {
    for (const EquipmentType type : kWornEquipmentTypes) Wear(type);

    const int weapon = GameDataManager::GetEquipmentIndex(EquipmentType::Weapon);
    const bool isCandy = weapon >= kFirstCandyWeapon;
    auto& hero = node().Get<PlayerController>();
    hero._isInfiniteTrail = isCandy;
    // Weapon 17 gets trail material 1 and weapon 18 gets 2, while those below 17 share material 0.
    hero._attackTrail->SetTrailEffectMaterial(isCandy ? weapon - kFirstCandyWeapon + 1 : 0);
    hero._attackTrail->TrailEffectOn(isCandy);
    if (isCandy) {
        _candyWeaponEffect->Play();
    } else {
        _candyWeaponEffect->Stop();
    }
}

void PlayerCostumeController::Wear(EquipmentType type) const {
    const EquipmentPiece piece = EquipmentPiece::Worn(type);
    // The worn piece must have been filed at binding, as its view is used below without a check.
    const Ref<MeshView>& worn = renderers(type)[piece.RendererIndex()];
    for (const Ref<MeshView>& view : renderers(type)) {
        if (view) view->SetEnabled(view == worn);
    }
    auto texture = Resources::Load<Texture>(piece.TexturePath());
    std::shared_ptr<Texture>& shown = worn->sharedMaterial().texture;
    // Putting on the same piece again can load the texture already shown, which must then stay
    // loaded.
    if (shown && shown != texture) Resources::Unload(shown.get());
    shown = std::move(texture);
}

}  // namespace ostrela
