/*
 * Plays the short-lived effects of a run: floating numbers, impact animations with lightning, the
 * damage overlay and the reward banners. The entry points set the text or choice and start a
 * sequence, which shows its element, waits and puts it away. Chest banners share one panel, so
 * they pass through a queue and play one after another, guarded by _isPlayingChestBanners.
 * ClearEffects restores the resting state when sequences have been cut short.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/text/number_text.h"
#include "gameplay/hero/player_controller.h"
#include "hud/earned_chest_ui_controller.h"
#include "hud/play_ui_controller.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"
#include "platform/scene/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

// Lifts are in canvas units, added after the world point has been projected.
constexpr float kLiftOverHero = 100;
constexpr float kLiftOverTarget = 170;
constexpr float kTextFadeSeconds = 0.3f;
constexpr float kBannerHoldSeconds = 1.5f;
// The flight and the wait for it share this value, so the sound and the new count come as the
// chest lands.
constexpr float kChestFlightSeconds = 0.6f;

// The scale is reset each time because the ticket banner ends at scale zero while still switched
// on.
void PopUp(Node& banner) {
    banner.SetShown(true);
    banner.SetLocalScale(kZero);
    Tween(banner).Scale(1, 0.3f, Ease::OutBack);
}

}  // namespace

void PlayUIController::DescribeEffects(Fields& fields) {
    fields.Link(FIELD(_damageEffectImage));
    fields.Link(FIELD(_fatalityEffectObj));
    fields.Link(FIELD(_haymakerEffectObj));
    fields.Link(FIELD(_attackTextEffect));
    fields.Link(FIELD(_damageTextEffect));
    fields.Link(FIELD(_lifeDrainTextEffect));
    fields.Link(FIELD(_hpRegenTextEffect));
    fields.Link(FIELD(_timeTrialBonusTimeTextEffect));
    fields.Link(FIELD(_fatalityLightningEffect));
    fields.Link(FIELD(_comboLightingEffect));
    fields.Link(FIELD(_goldBoostLightningEffect));
    fields.Link(FIELD(_chestCountText));
    fields.Link(FIELD(_chestGetEffect));
    fields.Link(FIELD(_earnedChestUI));
    fields.Link(FIELD(_earnedMasterTicketUI));
}

// The sequences that would have put these away end with the display, and a revive shows it again.
void PlayUIController::ClearEffects() {
    for (const Ref<Component>& effect : std::initializer_list<Ref<Component>>{
             _damageEffectImage, _fatalityEffectObj, _haymakerEffectObj, _attackTextEffect, _damageTextEffect,
             _lifeDrainTextEffect, _hpRegenTextEffect, _timeTrialBonusTimeTextEffect, _earnedChestUI}) {
        effect->SetShown(false);
    }
    // This one is a plain Node and not a Component, so it cannot join the list above.
    _earnedMasterTicketUI->SetShown(false);
    // PlayChestBanners clears the flag only when it runs to its end. Left true after an
    // interruption, it would keep StartChestBanners from starting again. The queue itself is kept,
    // so waiting banners are not lost.
    _isPlayingChestBanners = false;
}

void PlayUIController::PlayLifeDrainTextEffect(int amount) {
    DriftFromHero(*_lifeDrainTextEffect, fmt::format("+{}", amount), -50);
}

void PlayUIController::PlayHpRegenTextEffect(int amount) {
    DriftFromHero(*_hpRegenTextEffect, fmt::format("+{}", amount), -100);
}

void PlayUIController::PlayTimeTrialBonusTimeTextEffect(float bonusTime) {
    DriftFromHero(*_timeTrialBonusTimeTextEffect, fmt::format("+{} sec", NumberText(bonusTime)), 100);
}

void PlayUIController::PlayDamageTextEffect(int damage) {
    Start(FloatText(_damageTextEffect, fmt::format("-{}", damage), 0.5f));
    PlaceOver(_damageTextEffect->rect(), Hero().node().position(), kLiftOverHero);
    Tween(_damageTextEffect->node()).MoveLocalY(-100, 0.3f, Ease::OutBack);
}

void PlayUIController::PlayAttackTextEffect(int damage) {
    Start(FloatText(_attackTextEffect, std::to_string(damage), 0.5f));
    PlaceOver(_attackTextEffect->rect(), Hero().GetNextTarget().position(), kLiftOverTarget);
    _attackTextEffect->node().Get<Animator>().Play("AttackDamageEffectAnimation");
}

// The hold of 0.7 seconds and the fade of 0.3 add up to the one second of drift, so the label
// vanishes as it comes to rest. toY is a local height to end at, not a distance to travel.
void PlayUIController::DriftFromHero(Text& label, const std::string& text, float toY) {
    Start(FloatText(&label, text, 0.7f));
    PlaceOver(label.rect(), Hero().node().position(), kLiftOverHero);
    Tween(label.node()).MoveLocalY(toY, 1, Ease::OutQuad);
}

// The text is taken by value because the sequence outlives the call, and callers pass temporary
// strings.
Sequence PlayUIController::FloatText(Ref<Text> label, std::string text, float holdSeconds) {
    label->SetText(text);
    label->SetShown(true);
    // The previous run left the label at alpha zero, so it is set back to full without a fade.
    label->FadeAlpha(1, 0);
    co_await Seconds(holdSeconds);
    label->FadeAlpha(0, kTextFadeSeconds);
    co_await Seconds(kTextFadeSeconds);
    label->SetShown(false);
}

void PlayUIController::PlayFatalityTextEffect(Vec3 /*lightningEffectPos*/, bool isHaymaker) {
    Start(isHaymaker ? PlayImpact(_haymakerEffectObj, "Ingame_Impact_1")
                     : PlayImpact(_fatalityEffectObj, "Ingame_Impact_0"));
}

Sequence PlayUIController::PlayImpact(Ref<Animator> impact, std::string_view clip) {
    impact->SetShown(true);
    impact->Play(clip);
    co_await Seconds(0.032f);
    // The strikes run in turn because both use the one _fatalityLightningEffect. With the short
    // lead-in, the impact stays up for about 1.03 seconds.
    co_await StrikeCounter(_comboLightingEffect, _comboText);
    co_await StrikeCounter(_goldBoostLightningEffect, _goldBoostText);
    impact->SetShown(false);
}

Sequence PlayUIController::StrikeCounter(Ref<Particles> spark, Ref<Text> counter) {
    Node& bolt = _fatalityLightningEffect->node();
    // The bolt is turned and stretched towards the spark's present place, before the spark is
    // moved below.
    bolt.LookAt(spark->node().position());
    _fatalityLightningEffect->SetLengthScale(2 * glm::distance(bolt.position(), spark->node().position()));
    _fatalityLightningEffect->Play();
    co_await Seconds(0.02f);
    // The spark goes 12 units beyond half the counter's width, so at x = 52 for a text 80 wide. It
    // is worked out at each strike because the width changes with the text.
    spark->node().SetLocalPosition({counter->preferredWidth() * 0.5f + 12, spark->node().localPosition().y, -10});
    spark->Play();
    // With the 0.02 seconds above, a strike takes half a second.
    co_await Seconds(0.48f);
}

void PlayUIController::PlayDamageEffect() {
    // A new hit replaces the running fade and begins again at full strength, so two fades never
    // drain the same alpha.
    Restart("damage", FadeDamageOverlay());
}

Sequence PlayUIController::FadeDamageOverlay() {
    _damageEffectImage->SetShown(true);
    _damageEffectImage->SetAlpha(0.7f);
    while (_damageEffectImage->color().a > 0) {
        // Alpha falls by one per second, so the overlay lasts about 0.7 seconds whatever the frame
        // rate.
        _damageEffectImage->SetAlpha(Clamp01(_damageEffectImage->color().a - Time::Delta()));
        co_await NextFrame();
    }
    _damageEffectImage->SetShown(false);
}

void PlayUIController::PlayGetChestUI(ChestType chestType) {
    _earnedChestList.push_back(chestType);
    StartChestBanners();
}

void PlayUIController::StartChestBanners() {
    // A running loop picks up new entries by itself; a second one would play and remove the same
    // front entry.
    if (!_isPlayingChestBanners) Start(PlayChestBanners());
}

Sequence PlayUIController::PlayChestBanners() {
    _isPlayingChestBanners = true;
    while (!_earnedChestList.empty()) {
        co_await PlayChestBanner(_earnedChestList.front());
        // The entry is removed only after its banner has finished, so an interrupted one is still
        // at the front and plays again when the loop is next started.
        _earnedChestList.pop_front();
        co_await Seconds(0.1f);
    }
    _isPlayingChestBanners = false;
}

// The banner pops up, and its chest flies to the counter of its kind.
Sequence PlayUIController::PlayChestBanner(ChestType chestType) {
    // The enum value is the index, so ChestType must stay within the four counters.
    const Ref<Text> counter = _chestCountText[static_cast<size_t>(chestType)];
    _earnedChestUI->SetChestType(chestType);
    PopUp(_earnedChestUI->node());
    co_await Seconds(kBannerHoldSeconds);

    // A copy flies, so that the banner with the original image can be hidden at once.
    Node& chest = _earnedChestUI->CopyChestImage();
    // Removal is scheduled up front, 0.2 seconds after the flight ends, and so needs no later step
    // of this sequence.
    chest.Destroy(0.8f);
    Tween(chest).Move(counter->node().parent()->position(), kChestFlightSeconds, Ease::InQuad);
    _earnedChestUI->SetShown(false);
    co_await Seconds(kChestFlightSeconds);

    PlaySound("Chest Get");
    // One effect serves all the counters and is moved to whichever received the chest.
    _chestGetEffect->node().SetParent(counter->node().parent());
    _chestGetEffect->node().SetLocalPosition({0, 0, -1});
    _chestGetEffect->Play();
    // The total is counted from the hero's list, not added up here. If he already holds two of a
    // kind when the first lands, the counter goes straight to x2.
    counter->SetText(fmt::format("x{}", std::ranges::count(Hero()._earnedChestList, chestType)));
}

void PlayUIController::PlayGetMasterTicketUI(int count) {
    Start(PlayTicketBanner(count));
}

Sequence PlayUIController::PlayTicketBanner(int count) {
    _earnedMasterTicketUI->Get<Text>("RewardBackgroundImage/RewardText").SetText(fmt::format("x {}", count));
    PopUp(*_earnedMasterTicketUI);
    co_await Seconds(kBannerHoldSeconds);
    Tween(*_earnedMasterTicketUI).Scale(0, 0.3f, Ease::OutQuad);
}

}  // namespace ostrela
