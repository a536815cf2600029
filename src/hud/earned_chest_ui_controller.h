#pragma once

#include "core/data/game_types.h"
#include "platform/scene/component.h"

namespace ostrela {

class Image;
class Text;

// One chest with its name and what it may hold: the banner of a run, and a row of the list of chests to open.
class EarnedChestUIController final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetChestType(ChestType chestType);
    // A picture of the chest in the same place, which stays when this view is hidden.
    Node& CopyChestImage() const;

private:
    Ref<Image> _earnedChestImage;
    Ref<Text> _earnedChestText;
    Ref<Text> _chanceForText;
    Ref<Text> _bottomRarityText;
    Ref<Text> _swungDashText;
    Ref<Text> _topRarityText;
};

}  // namespace ostrela
