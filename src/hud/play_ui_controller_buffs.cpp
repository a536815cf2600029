/*
 * Draws the hero's buffs as a column of icons, explains one while it is touched, and offers a buff
 * for watching a video. The hero's _earnedShrineList is the shared state: an icon shows if its
 * kind is in the list, and its slot is its place there. Code that changes the list therefore has
 * to call SetBuffIconUI afterwards. The offer runs on its own path, from the button through
 * AdBuffWatched to GrantAdBuff, which hands the buff to the hero.
 */
#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/data/game_data_manager.h"
#include "core/services/rewarded_ad_manager.h"
#include "core/text/localization_manager.h"
#include "core/ui/button_sound.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/quests/quest_ui_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_host.h"
#include "hud/play_ui_controller.h"
#include "platform/animation/animator.h"
#include "platform/scene/fields.h"
#include "platform/scene/tween.h"
#include "platform/services/analytics.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_area.h"

namespace ostrela {
namespace {

// A row's index is also the icon's index in _shrineBuffIconImage and the number the touch handlers
// receive, so rows and scene icons must be reordered together.
struct BuffIcon {
    ShrineType kind;
    std::string_view tooltip;
    // What is left of the buff, for those that wear off.
    int PlayerController::*count;
};

// In the order of the icons in the scene.
constexpr std::array<BuffIcon, 6> kBuffIcons{{
    {ShrineType::Attack, "INFO_POWERSHRINE", &PlayerController::_attackBonusCount},
    {ShrineType::Fatality, "INFO_FATALSHRINE", &PlayerController::_fatalityBonusCount},
    {ShrineType::Gold, "INFO_GOLESHRINE", &PlayerController::_goldBonusCount},
    {ShrineType::Xp, "INFO_EXPSHRINE", nullptr},
    {ShrineType::Newbee, "INFO_NEWBIE", nullptr},
    {ShrineType::FatalityDebuff, "INFO_FATALDEBUFF", &PlayerController::_fatalityBonusCount},
}};

// Slots run downwards from here: the third entry of the list, slot 2, sits at (-40, -390).
constexpr Vec2 kFirstSlot{-40, -190};
constexpr Vec2 kSlotStep{0, -100};
constexpr float kTooltipX = -184;

}  // namespace

void PlayUIController::DescribeBuffs(Fields& fields) {
    fields.Link(FIELD(_shrineBuffIconImage));
    fields.Link(FIELD(_shrineBuffIconAnchor));
    fields.Link(FIELD(_shrineBuffIconDefault));
    fields.Link(FIELD(_buffInfoUIImage));
    fields.Link(FIELD(_buffInfoText));
    fields.Link(FIELD(_adBuffButton));
}

void PlayUIController::BindBuffs() {
    for (int index = 0; index < kBuffIconCount; ++index) {
        // The index is captured by value, so each icon keeps its own number after the loop has
        // moved on.
        TouchArea& area = _shrineBuffIconImage[index]->node().Get<TouchArea>();
        area.pressed.Add({this, [this, index] { BuffIconTouchBeganEvent(index); }});
        area.released.Add({this, &PlayUIController::BuffIconTouchEndEvent});
    }
    BindButton(_adBuffButton->node().Get<Button>("Button"),
               {this, [this] {
                    // The tap itself grants nothing; the buff comes only through the callback.
                    OfferRewardedVideo({this, &PlayUIController::AdBuffWatched});
                }});
}

void PlayUIController::SetBuffIconUI(bool isGetAction) {
    const std::vector<ShrineType>& buffs = Hero()._earnedShrineList;
    for (int index = 0; index < kBuffIconCount; ++index) {
        const BuffIcon& buff = kBuffIcons[index];
        Rect& icon = *_shrineBuffIconImage[index];
        // This finds the first match, so a kind listed twice still has one icon, and the slot of
        // its second entry stays empty.
        const auto slot = std::ranges::find(buffs, buff.kind);
        icon.SetShown(slot != buffs.end());
        if (slot == buffs.end()) continue;

        // Kinds without a counter have a null member pointer, which must not be applied to the
        // hero. Fatality and its debuff read the same counter.
        if (buff.count) icon.node().Get<Text>("Text").SetText(std::to_string(Hero().*buff.count));
        // Only the front of the list flies in, so a new buff must be inserted there before this is
        // called with true. The others move straight to their slots, one step further down.
        if (isGetAction && slot == buffs.begin()) {
            icon.node().SetPosition(_shrineBuffIconDefault->position());
            Tween(icon.node()).Move(_shrineBuffIconAnchor->position(), 0.3f, Ease::InQuad);
        } else {
            // A flight still under way, say when a second buff arrives within 0.3 seconds, would
            // otherwise go on moving the icon away from its slot.
            Tween(icon.node()).Stop();
            icon.SetAnchoredPosition(kFirstSlot + kSlotStep * static_cast<float>(slot - buffs.begin()));
        }
    }
}

void PlayUIController::SetOnOffNewbeeBuffIcon(bool isOn) {
    std::vector<ShrineType>& buffs = Hero()._earnedShrineList;
    if (!isOn) {
        // The redraw closes the gap the buff leaves; if it was not in the list, nothing has moved.
        if (std::erase(buffs, ShrineType::Newbee) > 0) SetBuffIconUI(false);
    } else if (std::ranges::count(buffs, ShrineType::Newbee) == 0) {
        // The insertion comes before the redraw, which looks for the new buff at the front.
        buffs.insert(buffs.begin(), ShrineType::Newbee);
        SetBuffIconUI(true);
        PlaySound("Shrine Get");
    }
}

void PlayUIController::BuffIconTouchBeganEvent(int buffIconIndex) {
    _buffInfoUIImage->SetShown(true);
    // The height is read at the touch, since an icon's slot changes with the list.
    _buffInfoUIImage->SetAnchoredPosition({kTooltipX, _shrineBuffIconImage[buffIconIndex]->anchoredPosition().y});
    Localize(*_buffInfoText, kBuffIcons[buffIconIndex].tooltip);
}

void PlayUIController::BuffIconTouchEndEvent() {
    _buffInfoUIImage->SetShown(false);
}

void PlayUIController::SetOnOffAdBuffUI(bool isOn) {
    if (CurrentRun()._gameMode == GameMode::TimeTrial) return;
    if (isOn) {
        // Switching it on first lets an arrival pass the check below, while a withdrawal slides
        // only a button that is still there.
        _adBuffButton->SetShown(true);
    } else {
        SendAnalyticsEvent("Adv", "Game Buff Ad View", _isAdBuffOn);
    }
    if (_adBuffButton->node().isSwitchedOn()) Restart("ad buff", SlideAdBuff(isOn));
}

Sequence PlayUIController::SlideAdBuff(bool isOn) {
    const std::string_view clip = isOn ? "BuffAdUIInAnimation" : "BuffAdUIOutAnimation";
    // The offer waits a second before it comes in but leaves at once.
    co_await Seconds(isOn ? 1 : 0);
    _adBuffButton->Play(clip);
    // Once it is away, another withdrawal must not bring it back to slide out again.
    co_await Seconds(_adBuffButton->Length(clip));
    _adBuffButton->SetShown(isOn);
}

void PlayUIController::AdBuffWatched() {
    // The flag is set before the withdrawal below, which reports it.
    _isAdBuffOn = true;
    SendAnalyticsEvent("Adv", "Game Buff Ad View", true);
    // The button stays visible while it slides out, and a second tap then must not ask for another
    // video.
    _adBuffButton->node().Get<Button>("Button").SetInteractable(false);
    SetOnOffAdBuffUI(false);
    Start(GrantAdBuff());
}

Sequence PlayUIController::GrantAdBuff() {
    co_await Seconds(0.1f);
    // The quest advances only if the shrine it asks for is the kind granted here.
    if (GameDataManager::GetQuestShrineType() == ShrineType::Xp) Quests().ProcessQuestClear(QuestType::GetShrine, 1);
    Hero().GrantBuff(ShrineType::Xp);
    PlaySound("Shrine Get");
}

}  // namespace ostrela
