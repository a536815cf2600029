#pragma once

#include <vector>

#include "core/data/game_types.h"
#include "platform/scene/component.h"

namespace ostrela {

class BossController;

// The Minotaur's arena, a grid of sunk floors, and the turns of the fight. Each turn some floors are marked safe; they
// rise once the hero has landed, and the boss charges. A hero on a raised floor strikes back; any other is struck.
class BossStageController final : public Component {
public:
    static constexpr int kTurnLimit = 6;

    static inline Ref<BossStageController> _sharedInstance;

    void Describe(Fields& fields) override;

    // Builds the arena at the first visit, and restores it at the later ones.
    void InitBossStage(BackgroundTheme theme);
    void PlayBossStageCameraAction();
    void PlayBossEntranceAction();

    // Ends one turn and prepares the next, or lets the boss escape after the last.
    void PickSafeFloor();
    void CheckSafeLanding(Node& floor);
    void PlayBossStageAction();
    // By the boss's charge, which is the cue for a hero who stands on it to strike.
    void DestroyFloor(Node& floor);
    // The order in which the floors are drawn from: negative when `a` lies more nearly ahead of the hero than `b`.
    static int floorSorting(const Node& a, const Node& b);

    void BossStageClear();
    void BossStageFailed();

    // What a player sees of this turn. A bonus floor is null when there were too few safe floors for it.
    const std::vector<Ref<Node>>& safeFloors() const { return _safeFloorList; }
    Node* attack2xFloor() const { return _attack2xUpTileTransform.get(); }
    Node* attack3xFloor() const { return _attack3xUpTileTransform.get(); }
    Node* healFloor() const { return _healTileTransform.get(); }
    // What the floor under the hero multiplies his blow by.
    int attackMultiplier() const { return (_isAttack2X ? 2 : 1) * (_isAttack3X ? 3 : 1); }

    Ref<Node> _centerAnchor;
    Ref<BossController> _bossCtrl;
    Ref<Node> _backgroundObj;
    Ref<Node> _cameraActionTransform;
    bool _isSafeLanding = false;
    int _bossStageTurn = 0;
    bool _isAttack2X = false;
    bool _isAttack3X = false;
    bool _isHeal = false;
    bool _isDisplayUI = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    void BuildArena(BackgroundTheme theme);
    void ResetFloors();
    void DestroyFloorAtIndex(int index);
    void SinkSafeFloors();
    void DrawSafeFloors();
    void PlaceBonusMarkers();
    void HideBonusMarkers() const;

    Sequence EntranceAction();
    Sequence StageAction();
    Sequence ClearAction();
    Sequence DungeonFailedAction();
    Sequence PortalFailedAction();
    Sequence LeaveThrough(Ref<Node> portal);
    void ReturnToPath();
    Node& PlaceChest() const;
    void ReportOutcome(bool isClear) const;

    // The floors still in play that are not safe this turn, and those that are.
    std::vector<Ref<Node>> _floorList;
    std::vector<Ref<Node>> _safeFloorList;
    Ref<Node> _landingFloor;
    Ref<Node> _attack2xUpTileEffect;
    Ref<Node> _attack3xUpTileEffect;
    Ref<Node> _healTileEffect;
    Ref<Node> _attack2xUpTileTransform;
    Ref<Node> _attack3xUpTileTransform;
    Ref<Node> _healTileTransform;
    int _entranceCount = 0;
};

inline BossStageController& Arena() {
    return *BossStageController::_sharedInstance;
}

}  // namespace ostrela
