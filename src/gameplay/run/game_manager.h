#pragma once

#include <array>
#include <vector>

#include "core/data/game_types.h"
#include "gameplay/path/target_tile_controller.h"
#include "gameplay/run/run_host.h"
#include "platform/scene/component.h"

namespace ostrela {

class BackgroundManager;
class CameraController;

// The run driver. It decides how the game scene opens, starts runs, lays the path ahead of the hero, leads the
// tutorial, and holds the state that the parts of a run share. That state is never reset: a new run is a new scene.
class GameManager final : public Component {
public:
    using GameMode = ostrela::GameMode;
    using QuestType = ostrela::QuestType;

    enum class TutorialPhase {
        None,
        FixedJumpPhase,
        WaitRelease,
        ThreeTimeFixedJumpPhase1,
        ThreeTimeFixedJumpPhase2,
        ThreeTimeFixedJumpPhase3,
        ControllJumpPhase,
        ThreeTimeControllJumpPhase1,
        ThreeTimeControllJumpPhase2,
        ThreeTimeControllJumpPhase3,
        NormalAttackPhase,
        NormalAttackEndPhase,
        FatalityAttackPhase,
    };

    static inline Ref<GameManager> _sharedIntance;

    void Describe(Fields& fields) override;

    // Run starts. The first lays the run's first tiles at once; the other two teleport the hero onto them.
    void SetStartTile(bool isWaypointStart);
    void SetWaypointStart(bool isRestart);
    void InstantDungeonStart(BackgroundTheme theme);
    // A run that sets out at once from the start platform, with its music, display and first target.
    void StartFromPlatform();

    // The path. Until the tutorial is cleared, extending the path advances the tutorial instead.
    void GenerateTargetTile();
    void SetTarget(bool isDelay);
    // The live tiles, oldest first. The event tile of a pair stands just before its monster tile.
    const std::vector<Ref<Node>>& GetTileTransform() const { return _tileTransformList; }
    void RemoveTile(const Node& tile);
    ShrineType DealShrine();

    // The tutorial.
    void ProgressTutorial();
    void RetryTutorial();

    void AddTimeTrialGem(int gemIndex);
    // Resets the quests that must be finished within one run.
    static void FailQuestsOfThisRun();

    void MainBackButtonEvent();
    void QuitButtonEvent();

    GameMode _gameMode = GameMode::Normal;
    TutorialPhase _tutorialPhase = TutorialPhase::None;
    // The index of the run's first tile, and the one that the next tile will get.
    int _startTargetIndex = 1;
    int _currTargetIndex = 1;
    int _clearCount = 0;
    int _comboCount = 0;
    int _goldCount = 0;
    bool _isGetWaypoint = false;
    bool _isBossStage = false;
    Ref<TargetTileController> _bossPortalTile;
    std::array<int, kGemCount> _timeTrialGemCount{};
    float _timeTrialRemainTime = 20;

private:
    using TileType = TargetTileController::TileType;
    struct Lesson;

    void OnCreate() override;
    void OnStart() override;
    void OpenScene();

    Sequence WaypointStartAction(bool isRestart);
    Sequence InstantDungeonStartAction(BackgroundTheme theme);
    Sequence TeleportAway();
    Sequence TeleportIn();
    void CutToArrival();
    void PlaceArrivalTile();
    // Where the path's last waypoint stands, kept far enough from the limits of an int for the path to go on from it.
    static int WaypointTile();
    static int NextWaypointIndex();
    void PlayTeleport() const;

    float GetNextDistance(int createdIndex, int targetTileIndex);
    Node& CreateTile(TileType type, Vec3 position, bool isWithEventTile = false) const;
    Node& AddTile(TileType type, Vec3 position);
    void AddStep(float z);
    void CountTile();
    void AimAt(const TargetTileController& tile, Node* eventTile, bool isDelay) const;
    void AddEventPair(float z);
    TileType DealEventTile();
    bool EndDungeonIfDue();
    Node& NewestTile() const { return *_tileTransformList.back(); }

    Sequence TutorialAction();
    Sequence BeginLesson(Lesson lesson);
    Sequence NextJumpOfRow(TutorialPhase phase);
    Sequence FinishTutorial();
    Sequence RetryTutorialAction();
    void GenerateTutorialTile(TutorialPhase phase);
    void SetTutorialTarget();
    void SaveTutorialPose();
    void StandOnNewestTile() const;

    void FlyGems(int gemIndex, int count) const;
    Sequence FlyExtraGems(int gemIndex, int count);

    Ref<BackgroundManager> _backgroundManager;
    Ref<RunHost> _gameUICtrl;
    Ref<CameraController> _cameraCtrl;
    Ref<Node> _playerTransform;
    Ref<Node> _startWaypointTile;

    std::vector<Ref<Node>> _tileTransformList;
    // Counts this run's tiles from 1, wherever the run began; the path grows harder with it.
    int _createdIndex = 1;
    int _longDistantIndex = 0;
    int _eventTileIndex = 0;
    int _tileTypeIndex = 0;
    std::vector<TileType> _eventTileTypeIndexList;
    std::vector<ShrineType> _shrineTileTypeIndexList;

    Vec3 _tutorialPrevPos = kZero;
    Quat _tutorialPrevRot = kNoRotation;
};

inline GameManager& CurrentRun() {
    return *GameManager::_sharedIntance;
}

}  // namespace ostrela
