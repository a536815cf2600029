/*
 * Drives the prompts shown during a run: tutorial captions, the attack lesson, the boss turns left
 * and the attack-up counter. The entry methods change at once what must not wait, then leave the
 * timed part to a sequence that waits, slides or counts over the following frames. Sequences begun
 * with Restart carry a name, under which a later call replaces or stops them.
 */
#include <algorithm>

#include "core/constants.h"
#include "core/text/localization_manager.h"
#include "gameplay/boss/boss_stage_controller.h"
#include "gameplay/run/game_manager.h"
#include "hud/play_ui_controller.h"
#include "platform/animation/animator.h"
#include "platform/scene/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

// The captions that ask for a touch.
constexpr std::array kCaptionsWithFinger{0, 3, 4, 6, 7};
// A caption lies in the gap between the hero and his target, except those that come while the camera rests on him.
constexpr std::array kCaptionsOverHero{2, 8, 9};
constexpr float kCaptionOverHeroY = 240;

constexpr float kTurnsHiddenY = 90;
constexpr float kTurnsShownY = -100;

}  // namespace

void PlayUIController::DescribePrompts(Fields& fields) {
    fields.Link(FIELD(_tutorialUI));
    fields.Link(FIELD(_tutorialFingerUI));
    fields.Link(FIELD(_attackTutorialUI));
    fields.Link(FIELD(_bossStageLeftTurnUI));
    fields.Link(FIELD(_bossStageLeftTurnText));
    fields.Link(FIELD(_attackUpUI));
}

void PlayUIController::PlayTutorialUI(int index, float delay) {
    // Hidden at once, so that the previous text is not seen during the delay.
    _tutorialUI->SetShown(false);
    Restart("caption", ShowCaption(index, delay));
}

Sequence PlayUIController::ShowCaption(int index, float delay) {
    co_await Seconds(delay);
    _tutorialUI->SetShown(true);
    // Index 2 puts the caption at 240 without a finger; index 3 puts it at 0 and shows the finger.
    _tutorialUI->Get<Rect>().SetAnchoredY(std::ranges::count(kCaptionsOverHero, index) > 0 ? kCaptionOverHeroY : 0);
    if (std::ranges::count(kCaptionsWithFinger, index) > 0) _tutorialFingerUI->SetShown(true);
    Localize(_tutorialUI->Get<Text>("Text"), Constants::_tutorialScript[index]);
}

void PlayUIController::StopTutorialUI() {
    _tutorialUI->SetShown(false);
    _tutorialFingerUI->SetShown(false);
}

void PlayUIController::SetOnOffAttackTutorialUI(bool isOn) {
    _attackTutorialUI->SetInteractable(isOn);
    if (isOn) {
        _attackTutorialUI->SetShown(true);
    } else {
        Time::SetScale(1);
        Start(EndAttackLesson());
    }
}

// The panel refuses presses already, but stays shown for the second given to "Dismiss". The
// tutorial moves on only after it is hidden.
Sequence PlayUIController::EndAttackLesson() {
    _attackTutorialUI->node().Get<Animator>().Play("Dismiss");
    co_await Seconds(1);
    _attackTutorialUI->SetShown(false);
    CurrentRun().ProgressTutorial();
}

void PlayUIController::SetBossLeftTurnUI(int turn) {
    _bossStageLeftTurnText->SetText(std::to_string(BossStageController::kTurnLimit - turn));
}

void PlayUIController::SetOnOffBossLeftTurnUI(bool isOn) {
    // A slide still running would go on moving the plate after it has been put back.
    Stop("boss turns");
    _bossStageLeftTurnUI->SetAnchoredPosition({0, kTurnsHiddenY});
    _bossStageLeftTurnUI->SetShown(isOn);
    if (isOn) Restart("boss turns", SlideBossTurnsIn());
}

Sequence PlayUIController::SlideBossTurnsIn() {
    while (_bossStageLeftTurnUI->anchoredPosition().y > kTurnsShownY) {
        // Aims one unit past the end: each step closes only part of the gap, so aiming at -100
        // itself would creep towards it and keep the loop running. With a delta of 1/60 the step
        // is a quarter of the gap, from 90 to 42.25.
        const float y = Lerp(_bossStageLeftTurnUI->anchoredPosition().y, kTurnsShownY - 1, Time::Delta() * 15);
        _bossStageLeftTurnUI->SetAnchoredY(y);
        co_await Seconds(Time::Delta());
    }
    // The last step may have gone slightly past the end.
    _bossStageLeftTurnUI->SetAnchoredY(kTurnsShownY);
}

void PlayUIController::SetOnOffAttackUpUI(bool isOn, int currAttack, int targetAttack) {
    _attackUpUI->SetShown(isOn);
    if (isOn) Restart("attack up", CountAttackUp(currAttack, targetAttack));
}

Sequence PlayUIController::CountAttackUp(int currAttack, int targetAttack) {
    const Ref<Text> text = &_attackUpUI->node().Get<Text>("Text");
    for (float progress = 0; progress < 1;) {
        const float attack = Lerp(static_cast<float>(currAttack), static_cast<float>(targetAttack), progress);
        text->SetText(std::to_string(static_cast<int>(attack)));
        // Adding the frame time makes the count last about a second. From 10 to 20, progress 0.55
        // gives 15.5 and shows 15.
        progress += Time::Delta();
        co_await NextFrame();
    }
    // The loop ends before progress 1 is drawn, so the exact target is written here.
    text->SetText(std::to_string(targetAttack));
}

}  // namespace ostrela
