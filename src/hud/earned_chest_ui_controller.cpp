/*
 * Fills one chest view from a chest type, so that name, contents line and picture change together,
 * and can leave a copy of the picture behind for use after the view is gone.
 */
#include "hud/earned_chest_ui_controller.h"

#include "core/text/localization_manager.h"
#include "core/ui/chest_contents_line.h"
#include "core/ui/sprite_change_controller.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrela {

void EarnedChestUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_earnedChestImage));
    fields.Link(FIELD(_earnedChestText));
    fields.Link(FIELD(_chanceForText));
    fields.Link(FIELD(_bottomRarityText));
    fields.Link(FIELD(_swungDashText));
    fields.Link(FIELD(_topRarityText));
}

void EarnedChestUIController::SetChestType(ChestType chestType) {
    SetInLocalFont(*_earnedChestText, ChestName(chestType));
    ChestContentsLine{*_chanceForText, *_bottomRarityText, *_swungDashText, *_topRarityText}.Show(chestType);
    // The enum's value is the index of the sprite, so the order of the sprites has to match the
    // order of ChestType.
    _earnedChestImage->node().Get<SpriteChangeController>().SetSprite(static_cast<int>(chestType));
}

Node& EarnedChestUIController::CopyChestImage() const {
    // The copy goes under this view's parent. As a child of the view it would vanish along with
    // it.
    Node& copy = SpawnLike(_earnedChestImage->node(), node().parent());
    copy.Get<Image>().SetSprite(_earnedChestImage->sprite());
    copy.SetPosition(_earnedChestImage->node().position());
    return copy;
}

}  // namespace ostrela
