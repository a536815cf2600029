/*
 * Plays what happens when he lands on a waypoint, shrine, chest, ticket key or wheel of fortune.
 * The state methods halt him and turn the camera at once, then start a sequence that settles him
 * on the tile, regenerates hit points and asks for the next target. All but the waypoint's also
 * cheer and hand over a reward on the way. The sequences work on the current target, so LandOn
 * must have set it first.
 */
#include "core/audio/audio_manager.h"
#include "core/data/game_data_manager.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/world/camera_controller.h"
#include "platform/animation/animator.h"

namespace ostrela {
namespace {

// In the order of the wheel's pieces.
enum class WheelPrize { Tickets, AttackBuff, Gold, FatalityBuff, GreatChest, Heal, FatalityDebuff };

constexpr int kWheelTickets = 5;
constexpr int kWheelGold = 500;

void CountShrine(ShrineType kind) {
    switch (kind) {
        case ShrineType::Attack: return GameDataManager::AddAchievementCount(AchievementID::GetPowerShrine);
        case ShrineType::Health: return GameDataManager::AddAchievementCount(AchievementID::GetHealthShrine);
        // The debuff counts as a fatality shrine too, whether it came from a shrine or from the
        // wheel.
        case ShrineType::Fatality:
        case ShrineType::FatalityDebuff: return GameDataManager::AddAchievementCount(AchievementID::GetFatalityShrine);
        case ShrineType::Gold: return GameDataManager::AddAchievementCount(AchievementID::GetGoldShrine);
        default: return;
    }
}

}  // namespace

void PlayerController::WaypointState() {
    Halt(PlayerState::GetEventTile);
    _cameraCtrl->SetAttackAngle();
    Start(WaypointAction());
}

Sequence PlayerController::WaypointAction() {
    Lower();
    _animator->CrossFade("idle");
    co_await Seconds(1);
    // This must precede the next jump, whose gauge speed depends on the count. The shrine and
    // prize sequences do not raise it themselves.
    ++CurrentRun()._clearCount;
    Regenerate();
    AskForNextTarget();
}

// He lands on a key or the wheel in a crouch, as on a monster, and at once rises to cheer.
void PlayerController::StepOntoEventTile(bool isCrouched) {
    Halt(PlayerState::GetEventTile);
    _cameraCtrl->SetFatalityAngle();
    if (isCrouched) Crouch();
}

void PlayerController::ShrineState(ShrineType kind) {
    StepOntoEventTile(false);
    Start(ShrineAction(kind));
}

Sequence PlayerController::ShrineAction(ShrineType kind) {
    Lower();
    Cheer();
    co_await Seconds(0.5f);
    // Only this child disappears, whereas TakePrize hides the whole target.
    _nextTargetTransform->Child("Obelisk2/ShrineAnimationAnchor").SetShown(false);
    GrantShrine(kind);
    co_await Seconds(1.5f);
    _animator->CrossFade("idle");
    Regenerate();
    AskForNextTarget();
}

void PlayerController::GrantShrine(ShrineType kind) {
    PlaySound("Shrine Get");
    if (kind == ShrineType::Health) {
        // The heal runs in its own sequence and may still be going when Regenerate adds its share.
        // With 50 of 100 hit points and a regeneration of 5, he goes to 55 first and then gains
        // the 20, ending at 75.
        HealGradually();
    } else {
        GrantBuff(kind);
    }
    CountShrine(kind);
}

// A chest, a key and the wheel differ only in what they give.
Sequence PlayerController::TakePrize(Callback<> grant) {
    Lower();
    Cheer();
    co_await Seconds(1);
    grant();
    _nextTargetTransform->SetShown(false);
    co_await Seconds(1);
    Stand();
    Regenerate();
    AskForNextTarget();
}

void PlayerController::FindChestState(ChestType kind) {
    if (CurrentRun()._gameMode == GameMode::InstantDungeon) {
        // Anything but a small chest counts as a large one.
        GameDataManager::AddAchievementCount(kind == ChestType::Small ? AchievementID::RiverOfFlame_Get_Small_Chest
                                                                      : AchievementID::RiverOfFlame_Get_Large_Chest);
    }
    StepOntoEventTile(false);
    // The kind is captured by value because the grant runs a second later, when this call has long
    // returned.
    Start(TakePrize({this, [this, kind] { GrantChest(kind); }}));
}

void PlayerController::TicketGetState(int count) {
    StepOntoEventTile(true);
    Start(TakePrize({this, [this, count] { GrantTickets(count); }}));
}

void PlayerController::LandingWheelOfFortune(int outcome) {
    StepOntoEventTile(true);
    Start(TakePrize({this, [this, outcome] { GrantWheelPrize(outcome); }}));
}

void PlayerController::GrantWheelPrize(int outcome) {
    // The outcome is the piece's position counted from 0, so 2 drops 500 gold. A number outside 0
    // to 6 matches no case and gives nothing.
    switch (static_cast<WheelPrize>(outcome)) {
        case WheelPrize::Tickets: return GrantTickets(kWheelTickets);
        case WheelPrize::AttackBuff:
            // The one buff that does not count as a shrine's.
            PlaySound("Shrine Get");
            return GrantBuff(ShrineType::Attack);
        case WheelPrize::Gold: return DropGold(kWheelGold);
        case WheelPrize::FatalityBuff: return GrantShrine(ShrineType::Fatality);
        case WheelPrize::GreatChest: return GrantChest(ChestType::Great);
        case WheelPrize::Heal: return HealGradually();
        case WheelPrize::FatalityDebuff: return GrantShrine(ShrineType::FatalityDebuff);
    }
}

}  // namespace ostrela
