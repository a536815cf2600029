#pragma once

#include <array>
#include <vector>

#include "core/data/game_types.h"
#include "platform/scene/component.h"

namespace ostrela {

// The small cards that slide up from the bottom edge whenever a quest advances. They stack, the newest lowest, until
// the player's next touch sends them all away.
class QuestProgressUIController final : public Component {
public:
    void PlayQuestProgressUI(int slotIndex);
    void QuestProgressUIOff();

    void Describe(Fields& fields) override;

private:
    Sequence SlideAway(int slotIndex);

    std::array<Ref<Node>, kQuestSlotCount> _questProgressUI;
    // Newest first.
    std::vector<int> _enabledIndexList;
};

}  // namespace ostrela
