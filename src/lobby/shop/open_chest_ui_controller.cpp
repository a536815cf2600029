/*
 * Opens chests on a full screen, either those the hero has earned or a single piece already drawn
 * by the shop. ReadyNextChest is the hub: it puts the next earned chest on the stage, and both
 * endings, gold and piece, lead back to it until the queue is empty and the finish callback runs.
 * A shop piece skips the chest and enters at RevealPiece, but leaves by the same way. Opening a
 * chest grants its contents and forgets its stored record in one write.
 */
#include "lobby/shop/open_chest_ui_controller.h"

#include <utility>

#include "core/audio/audio_manager.h"
#include "core/data/game_data_manager.h"
#include "core/equipment/chest_draw.h"
#include "core/equipment/unopened_chests.h"
#include "core/ui/button_sound.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/world/background_manager.h"
#include "hud/earned_chest_ui_controller.h"
#include "lobby/shop/chest_model.h"
#include "platform/animation/particles.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/lighting.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

constexpr Vec3 kAboveTheScreen{1, 786, -710};
constexpr float kPedestalY = 205;
constexpr Vec3 kRevealPosition{0, 60, -756};
constexpr float kAboveTheCardY = 184;
constexpr Vec2 kFirstRow{9, 96};
constexpr float kRowStep = 115;
constexpr int kTutorialGold = 1200;

// A chest has its shading painted in and wants flat light. A piece is lit by a lamp.
void LightForPiece(bool isPiece) {
    BackgroundManager& world = *BackgroundManager::_sharedInstance;
    // The flat light and the lamp are switched against each other, so one call sets up either
    // scene completely.
    world.SetAmbientLightForMarket(!isPiece);
    world._marketLight->SetEnabled(isPiece);
    if (isPiece) world._marketLight->_intensity = 1.5f;
}

int DrawSmallChestGold(bool isFree) {
    // The fixed tutorial sum is paid once, since the flag is cleared as it is used. The caller
    // runs this inside its joint write, so the flag and the gold are stored together.
    if (isFree && Store().GetInt(StoredKey::kIsTutorialClearStage) == 1) {
        Store().SetInt(StoredKey::kIsTutorialClearStage, 0);
        return kTutorialGold;
    }
    const int amount = isFree ? Random().Int(700, 1801) : Random().Int(500, 901);
    // Whole division drops the last digit, so 1234 becomes 1230. A free chest gives 700 to 1800
    // and another one 500 to 900, in tens.
    return amount / 10 * 10;
}

}  // namespace

void OpenChestUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_getChestButton));
    fields.Link(FIELD(_tapPrompt));
    fields.Link(FIELD(_goldText));
    fields.Link(FIELD(_goldEffect));
    fields.Link(FIELD(_goldAmountText));
    fields.Link(FIELD(_earnedChestScrollRect));
    fields.Link(FIELD(_chestStage));
    fields.Link(FIELD(_landingEffect));
    fields.Link(FIELD(_smallChest));
    fields.Link(FIELD(_largeChest));
    fields.Link(FIELD(_greatChest));
    fields.Link(FIELD(_epicChest));
    fields.Link(FIELD(_equipmentEffect));
    fields.Link(FIELD(_equipmentAnchor));
    fields.Link(FIELD(_equipmentObj));
    fields.Link(FIELD(_whiteoutImage));

    fields.Link(FIELD(_gachaEquipmentInfoUI));
    fields.Link(FIELD(_ribbonImage));
    fields.Link(FIELD(_slotImage));
    fields.Link(FIELD(_auraImage));
    fields.Link(FIELD(_rarityText));
    fields.Link(FIELD(_gachaNameText));
    fields.Link(FIELD(_gachaShortcutImage));
    fields.Link(FIELD(_statNameText));
    fields.Link(FIELD(_statText));
    fields.Link(FIELD(_arrowImage));
    fields.Link(FIELD(_nextStatText));
}

void OpenChestUIController::OnCreate() {
    BindButton(*_getChestButton, {this, &OpenChestUIController::GetChestButtonEvent});
    BindButton(_gachaEquipmentInfoUI->Get<Button>("OKButton"), {this, &OpenChestUIController::OkButtonEvent});
}

void OpenChestUIController::OnFrame() {
    // The prompt follows the button, so code that turns the button on or off need not touch the
    // prompt.
    _tapPrompt->SetShown(_getChestButton->isInteractable());
    if (!_equipmentAnchor->isShown()) return;
    TurnPiecePreview(*_equipmentAnchor);
    // The effect is moved along by hand as the piece rises.
    _equipmentEffect->SetLocalPosition(_equipmentAnchor->localPosition());
}

void OpenChestUIController::SetOnOffOpenChestUI(bool isOn, bool isFreeSmallChest, FinishEvent finishCallback) {
    if (!isOn) {
        SetShown(false);
        // The callback is taken out before it is called. If it opens this screen again, the new
        // callback it sets is not wiped afterwards.
        std::exchange(_onFinish, nullptr)();
        return;
    }
    _isFreeSmallChest = isFreeSmallChest;
    Show(std::move(finishCallback));
    LightForPiece(false);
    Start(ReadyNextChest());
}

void OpenChestUIController::SetOnGachaUI(EquipmentPiece piece, int overlapCount, FinishEvent finishCallback) {
    Show(std::move(finishCallback));
    HideChests();
    SetEquipmentInfo(piece, overlapCount);
    // The shop has just faded its own screen to white, so this one starts white as well and the
    // change does not show.
    _whiteoutImage->SetColor(kWhite);
    Start(RevealPiece(0.1f));
}

void OpenChestUIController::Show(FinishEvent finishCallback) {
    _onFinish = std::move(finishCallback);
    SetShown(true);
    RefreshGoldText();
    // No tap counts until ReadyNextChest has landed a chest. The prompt is hidden here too,
    // without waiting for the next frame to do it.
    _getChestButton->SetInteractable(false);
    _tapPrompt->SetShown(false);
}

void OpenChestUIController::RefreshGoldText() {
    _goldText->SetText(std::to_string(GameDataManager::GetInt(GameDataID::Gold)));
}

void OpenChestUIController::SetEarnedChestUI() {
    _earnedChestScrollRect->ScrollToStart();
    Node& content = _earnedChestScrollRect->content();
    for (const auto& row : content.children()) {
        // Hidden as well as destroyed, so that an old row cannot be seen under the new ones if it
        // outlasts this call.
        row->SetShown(false);
        row->Destroy();
    }
    Vec2 position = kFirstRow;
    for (const ChestType type : Hero()._earnedChestList) {
        Node& row = Spawn("Prefab/UI/EarnedChestUI", &content);
        row.Get<Rect>().SetAnchoredPosition(position);
        row.Get<EarnedChestUIController>().SetChestType(type);
        // Rows run downwards: 96, then -19, then -134.
        position.y -= kRowStep;
    }
}

ChestModel& OpenChestUIController::Chest(ChestType type) const {
    // The order of the array must match the order of ChestType, as the type's index selects the
    // model.
    return *std::array{_smallChest, _largeChest, _greatChest, _epicChest}[Index(type)];
}

void OpenChestUIController::HideChests() {
    _chestStage->SetShown(false);
    _earnedChestScrollRect->SetShown(false);
    // Hiding one model is enough, because ReadyNextChest calls this before it shows another.
    Chest(_openedChestType).SetShown(false);
}

Sequence OpenChestUIController::ReadyNextChest() {
    HideChests();
    std::vector<ChestType>& queue = Hero()._earnedChestList;
    // The way out for both uses of the screen. After a shop piece the queue is normally empty, so
    // the card's OK button leads straight to the callback.
    if (queue.empty()) {
        Log::Debug("On Finish : {}", _onFinish ? "calling back" : "nobody to call");
        SetOnOffOpenChestUI(false, false, nullptr);
        co_return;
    }
    _chestStage->SetShown(true);
    _earnedChestScrollRect->SetShown(true);
    // The list is built before the chest leaves the queue, so its first row is the chest now on
    // the stage.
    SetEarnedChestUI();
    _openedChestType = queue.front();
    // This takes the chest off the hero's list alone. Its stored record stays until the contents
    // are granted.
    queue.erase(queue.begin());

    const Ref<ChestModel> chest = &Chest(_openedChestType);
    chest->SetShown(true);
    chest->Idle();
    chest->node().SetLocalPosition(kAboveTheScreen);
    Tween(chest->node()).MoveLocalY(kPedestalY, 0.2f, Ease::InQuad);
    co_await Seconds(0.1f);

    if (_openedChestType != ChestType::Epic) PlaySound("Chest Fall");
    chest->Land();
    _landingEffect->Play();
    // Enabled last, so the chest cannot be opened before it has come down.
    _getChestButton->SetInteractable(true);
}

void OpenChestUIController::GetChestButtonEvent() {
    // One tap opens one chest. The button stays off until the next chest has landed.
    _getChestButton->SetInteractable(false);
    if (_openedChestType == ChestType::Small) return Start(PayGold());
    if (_openedChestType == ChestType::Large) Log::Debug("Chest Open");
    EquipmentPiece piece;
    // Drawing the piece and forgetting the chest share one write, so a chest is not left to be
    // opened again after its piece is stored.
    Store().WriteTogether([this, &piece] {
        piece = GetEquipmentFromChest(_openedChestType);
        ForgetUnopenedChest({_openedChestType});
    });
    SetEquipmentInfo(piece, 1);
    Start(OpenOnPiece());
}

Sequence OpenChestUIController::PayGold() {
    _earnedChestScrollRect->SetShown(false);
    _smallChest->Open(0.1f);
    co_await Seconds(0.1f);

    _goldEffect->Play();
    PlaySound("GetItem");
    co_await Seconds(0.5f);

    // The sum is drawn, credited and struck off with the chest in one write. The free mark is part
    // of the record to forget, as it also decides the range of the draw.
    Store().WriteTogether([this] {
        const int amount = DrawSmallChestGold(_isFreeSmallChest);
        GameDataManager::AddGameData(GameDataID::Gold, amount);
        ForgetUnopenedChest({ChestType::Small, _isFreeSmallChest});
        _goldAmountText->SetText(fmt::format("+{}", amount));
    });
    RefreshGoldText();
    // Shrunk to nothing before it is shown, so that it grows into view and does not flash at full
    // size.
    _goldAmountText->node().SetLocalScale(kZero);
    _goldAmountText->SetShown(true);
    Tween(_goldAmountText->node()).Scale(1, 0.2f, Ease::OutBack);
    co_await Seconds(2);

    Tween(_goldAmountText->node()).Scale(0, 0.2f, Ease::OutQuad);
    // Not held back by the shrinking text, so the next chest arrives while the sum fades away.
    Start(ReadyNextChest());
}

Sequence OpenChestUIController::OpenOnPiece() {
    Chest(_openedChestType).Open(0.2f);
    co_await Seconds(0.5f);
    // Started without waiting, so it runs alongside the delay of RevealPiece. The screen is white
    // after 0.5 of the 1.2 seconds and stays so for the other 0.7.
    Start(Whiteout(0, 1, 0.5f));
    co_await RevealPiece(1.2f);
}

// The screen is white when the delay has passed.
Sequence OpenChestUIController::RevealPiece(float delay) {
    co_await Seconds(delay);
    // The chest gives way to the piece, and the light changes with it, while the white screen
    // covers both.
    HideChests();
    LightForPiece(true);
    _equipmentAnchor->SetLocalPosition(kRevealPosition);
    // Seen a little from above, and turning to face the player as it rises.
    _equipmentAnchor->SetLocalRotation(AxisAngle(kRight, -14) * AxisAngle(kUp, -50));
    _equipmentAnchor->SetShown(true);
    _equipmentEffect->SetLocalPosition(kRevealPosition);
    _equipmentEffect->SetShown(true);
    PlaySound("GetItem");
    Start(Whiteout(1, 0, 0.3f));
    co_await Seconds(1.3f);

    Tween(*_equipmentAnchor).MoveLocalY(kAboveTheCardY, 0.5f, Ease::InOutCirc);
    co_await Seconds(0.5f);
    // The card comes last, and its OK button is the way onward, so the reveal cannot be cut short
    // by it.
    _gachaEquipmentInfoUI->SetShown(true);
}

Sequence OpenChestUIController::Whiteout(float fromAlpha, float toAlpha, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        _whiteoutImage->SetAlpha(Lerp(fromAlpha, toAlpha, elapsed / seconds));
        co_await NextFrame();
    }
    // The loop stops at the first frame past the end and may never set the final value itself.
    // With a length of zero it is skipped, and so is the division.
    _whiteoutImage->SetAlpha(toAlpha);
}

void OpenChestUIController::OkButtonEvent() {
    _gachaEquipmentInfoUI->SetShown(false);
    _equipmentAnchor->SetShown(false);
    _equipmentEffect->SetShown(false);
    // Back to flat light before the next chest appears or the shop takes over again.
    LightForPiece(false);
    Start(ReadyNextChest());
}

}  // namespace ostrela
