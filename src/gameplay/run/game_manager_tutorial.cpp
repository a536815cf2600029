// The tutorial: a course of ten tiles that is laid out lesson by lesson, after which the scene goes on as a normal run.

#include "core/data/game_data_manager.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/monsters/monster_controller.h"
#include "gameplay/path/path_rules.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_host.h"
#include "gameplay/run/run_hud.h"
#include "gameplay/world/background_manager.h"
#include "platform/scene/time.h"
#include "platform/services/analytics.h"
#include "platform/storage/settings_store.h"

namespace ostrela {
namespace {

using enum GameManager::TutorialPhase;

constexpr int kTutorialHp = 100;
constexpr float kFadeSeconds = 0.3f;

// In the order of Constants::_tutorialScript.
enum class Caption { Press, Release, Great, TryJumps, TryTiming, Good, TryAttack, TryFatality, FatalityDone, End };

struct CourseTile {
    GameManager::TutorialPhase phase;
    float x;
    // From the tile before.
    float gap;
    bool hasMonster = false;
};

// The rows are in course order, because each gap counts from the tile before; added up, they put
// the tiles at z 17, 29, 39, 57 and so on to 135. A row of three is listed under its first phase,
// so its tiles are laid together and the two later phases have none of their own.
constexpr CourseTile kCourse[] = {
    {FixedJumpPhase, 0, 17},
    {ThreeTimeFixedJumpPhase1, 0, 12},
    {ThreeTimeFixedJumpPhase1, 0, 10},
    {ThreeTimeFixedJumpPhase1, 0, 18},
    {ControllJumpPhase, -4, 12},
    {ThreeTimeControllJumpPhase1, -3, 12},
    {ThreeTimeControllJumpPhase1, 3, 9},
    {ThreeTimeControllJumpPhase1, -3, 15},
    {NormalAttackPhase, -4, 15, true},
    {FatalityAttackPhase, 0, 15, true},
};

void Show(Caption caption, float delay = 0) {
    Hud().PlayTutorialUI(static_cast<int>(caption), delay);
}

void ReportStep(int step) {
    SendAnalyticsEvent("Tutorial", "Tutorial Clear", fmt::format("{} Step", step));
}

void RestoreHp() {
    Hero()._playerHp = kTutorialHp;
    Hud().SetPlayerHp(kTutorialHp, kTutorialHp);
}

Sequence FadeOut() {
    Host().ScreenFadeInOut(false);
    co_await Seconds(kFadeSeconds);
}

}  // namespace

// The way from a lesson that has been passed into the next.
struct GameManager::Lesson {
    int passedStep;
    // Shows Great first and holds for 1.5 seconds instead of 1.
    bool isPraised;
    // Extra time in the dark once the tiles are laid; 0 adds no wait.
    float darkSeconds;
    TutorialPhase phase;
    Caption task;
};

void GameManager::ProgressTutorial() {
    Start(TutorialAction());
}

// On entry _tutorialPhase names what has just been done, and each call moves on one step. None
// lays the first tile, a jump inside a row of three just gets the next target, and the end of a
// lesson goes through BeginLesson.
Sequence GameManager::TutorialAction() {
    switch (_tutorialPhase) {
        case None:
            _tutorialPhase = FixedJumpPhase;
            GenerateTutorialTile(_tutorialPhase);
            SaveTutorialPose();
            Show(Caption::Press, 1);
            break;
        // The first jump takes two calls: this one just moves the phase on, and the next, from
        // WaitRelease, passes the lesson.
        case FixedJumpPhase: _tutorialPhase = WaitRelease; break;
        case WaitRelease: co_await BeginLesson({1, true, 0.3f, ThreeTimeFixedJumpPhase1, Caption::TryJumps}); break;
        case ThreeTimeFixedJumpPhase1: co_await NextJumpOfRow(ThreeTimeFixedJumpPhase2); break;
        case ThreeTimeFixedJumpPhase2: co_await NextJumpOfRow(ThreeTimeFixedJumpPhase3); break;
        case ThreeTimeFixedJumpPhase3: co_await BeginLesson({2, true, 0, ControllJumpPhase, Caption::TryTiming}); break;
        case ControllJumpPhase:
            co_await BeginLesson({3, false, 0.3f, ThreeTimeControllJumpPhase1, Caption::TryJumps});
            break;
        case ThreeTimeControllJumpPhase1: co_await NextJumpOfRow(ThreeTimeControllJumpPhase2); break;
        case ThreeTimeControllJumpPhase2: co_await NextJumpOfRow(ThreeTimeControllJumpPhase3); break;
        case ThreeTimeControllJumpPhase3:
            co_await BeginLesson({4, true, 0.3f, NormalAttackPhase, Caption::TryAttack});
            break;
        case NormalAttackPhase:
            // Set before the wait, so a call that comes during the 0.9 seconds already counts from
            // NormalAttackEndPhase.
            _tutorialPhase = NormalAttackEndPhase;
            co_await Seconds(0.9f);
            Time::SetScale(0);
            Hud().SetOnOffAttackTutorialUI(true);
            break;
        case NormalAttackEndPhase:
            co_await BeginLesson({5, false, 0, FatalityAttackPhase, Caption::TryFatality});
            break;
        case FatalityAttackPhase: co_await FinishTutorial(); break;
    }
}

Sequence GameManager::BeginLesson(Lesson lesson) {
    ReportStep(lesson.passedStep);
    _tutorialPhase = lesson.phase;
    if (lesson.isPraised) Show(Caption::Great);
    co_await Seconds(lesson.isPraised ? 1.5f : 1);

    co_await FadeOut();
    Hud().StopTutorialUI();
    // Must come before GenerateTutorialTile: the newest tile is still the last one of the old
    // lesson here, and the new gaps are measured from it. Afterwards the hero would be put at the
    // end of the new lesson.
    StandOnNewestTile();
    GenerateTutorialTile(lesson.phase);
    if (lesson.phase == FatalityAttackPhase) RestoreHp();
    if (lesson.darkSeconds > 0) co_await Seconds(lesson.darkSeconds);

    _gameUICtrl->ScreenFadeInOut(true);
    co_await Seconds(0.8f);
    Show(lesson.task);
    SetTutorialTarget();
}

// Needs no fade and no new tiles, since the row was laid whole at its first phase.
Sequence GameManager::NextJumpOfRow(TutorialPhase phase) {
    _tutorialPhase = phase;
    Show(Caption::Good);
    co_await Seconds(0.5f);
    SetTutorialTarget();
}

Sequence GameManager::FinishTutorial() {
    ReportStep(6);
    // Both marks are set before the 8.5 seconds of closing captions, not after them.
    Store().WriteTogether([] {
        GameDataManager::SetIsTutorialClear(true);
        Store().SetInt(StoredKey::kIsTutorialClearStage, 1);
    });
    _tutorialPhase = None;
    co_await Seconds(2);
    Show(Caption::FatalityDone, 0.5f);
    co_await Seconds(3);
    Hud().StopTutorialUI();
    co_await Seconds(0.5f);
    Show(Caption::End);
    co_await Seconds(3);

    // The run's count begins here, so no tile of the course can be a target again.
    co_await FadeOut();
    Hud().StopTutorialUI();
    for (const Ref<Node>& tile : _tileTransformList) tile->Get<TargetTileController>()._index = 0;
    Hero()._currTileIndex = 0;
    _currTargetIndex = _createdIndex = 1;
    Hero().GetNextTarget().Destroy();
    StandOnNewestTile();
    GenerateTargetTile();

    _gameUICtrl->ScreenFadeInOut(true);
    co_await Seconds(kFadeSeconds);
    SetTarget(false);
    Hud().SetOnOffMinimap(true);
}

void GameManager::RetryTutorial() {
    Start(RetryTutorialAction());
}

// Goes back to the pose saved with the latest target and keeps the phase, so the player repeats
// one jump and not the whole row.
Sequence GameManager::RetryTutorialAction() {
    co_await FadeOut();
    RestoreHp();
    _playerTransform->SetPosition(_tutorialPrevPos);
    _playerTransform->SetRotation(_tutorialPrevRot);
    Hero().ReviveTutorialDieState();
    SetTarget(false);
    // The hero may now stand behind the hindmost piece, and the background's own frame step moves
    // pieces forward only, so the strip has to be laid anew.
    _backgroundManager->RepositionBackgroundTile();
    if (_tutorialPhase == FatalityAttackPhase) {
        Show(Caption::TryFatality);
        NewestTile().Child("Arrow").SetShown(true);
        Hero().GetNextTarget().Get<MonsterController>().RegenerateMonster();
    }
    co_await Seconds(0.5f);
    _gameUICtrl->ScreenFadeInOut(true);
}

// A phase without rows in the course lays nothing. Each tile added becomes the newest, so from z
// 17 the row of three lands at 29, 39 and 57. While there are no tiles the gap counts from 0.
void GameManager::GenerateTutorialTile(TutorialPhase phase) {
    for (const CourseTile& tile : kCourse) {
        if (tile.phase != phase) continue;
        const float z = tile.gap + (_tileTransformList.empty() ? 0 : NewestTile().position().z);
        AddTile(tile.hasMonster ? TileType::TutorialMonsterTile : TileType::TutorialEmptyTile, {tile.x, kTileFootY, z});
        CountTile();
    }
}

void GameManager::SetTutorialTarget() {
    SetTarget(false);
    SaveTutorialPose();
}

void GameManager::SaveTutorialPose() {
    _tutorialPrevPos = _playerTransform->position();
    _tutorialPrevRot = _playerTransform->rotation();
}

// Each lesson sets out from the middle of the last tile of the one before, which is moved onto the path's centre line.
void GameManager::StandOnNewestTile() const {
    // The tile keeps its z and loses its sideways offset: one at x -4 slides to 0, so the x values
    // of the next lesson count from the hero's own line. Both callers do this between a fade-out
    // and a fade-in, where the shift is not seen.
    const float z = NewestTile().position().z;
    NewestTile().SetPosition({0, kTileFootY, z});
    _playerTransform->SetPosition({0, 0, z});
}

}  // namespace ostrela
