#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "gameplay/run/run_hud.h"

namespace ostrela {

class Animator;
class Button;
class EarnedChestUIController;
class GameOverUIController;
class LevelUpUIController;
class MonsterInfoUIController;
class MyRecordUIController;
class Particles;
class Rect;
class TimeTrialSlotScreen;

// The head-up display of a run. Gameplay tells it what to show; all it looks up by itself, every frame, is where the
// monsters and tiles are. It also runs the time trial's clock. Hiding it ends all of its timed effects.
class PlayUIController final : public RunHud {
public:
    void Describe(Fields& fields) override;

    // The frame.
    void SetOnOffPlayUI(bool isOn) override;
    void SetPlayerHp(int maxHp, int hp) override;
    void SetPlayerExp() override;
    void SetOnOffLevelUpPopupUI(bool isOn, int level) override;
    void SetProgressUI() override;
    void SetComboCountUI(int comboCount) override;
    void AddGold(int goldCount) override;
    void SetTimeTrialGemUI(int index, int count) override;

    // The minimap.
    void SetOnOffMinimap(bool isOn) override;
    void SetMinimapInfo();

    // Floating texts, impacts and banners.
    void PlayLifeDrainTextEffect(int amount) override;
    void PlayHpRegenTextEffect(int amount) override;
    void PlayTimeTrialBonusTimeTextEffect(float bonusTime) override;
    void PlayDamageTextEffect(int damage) override;
    void PlayAttackTextEffect(int damage) override;
    void PlayFatalityTextEffect(Vec3 lightningEffectPos, bool isHaymaker) override;
    void PlayDamageEffect() override;
    void PlayGetChestUI(ChestType chestType) override;
    void PlayGetMasterTicketUI(int count) override;

    // Buffs.
    void SetBuffIconUI(bool isGetAction) override;
    void SetOnOffNewbeeBuffIcon(bool isOn) override;
    void SetOnOffAdBuffUI(bool isOn) override;

    // The tutorial and the boss stage.
    void PlayTutorialUI(int index, float delay) override;
    void StopTutorialUI() override;
    void SetOnOffAttackTutorialUI(bool isOn) override;
    void SetBossLeftTurnUI(int turn) override;
    void SetOnOffBossLeftTurnUI(bool isOn) override;
    void SetOnOffAttackUpUI(bool isOn, int currAttack, int targetAttack) override;

    // The windows that are reached through the display.
    void SetOnOffLevelUpUI(bool isOn) override;
    void SetOnRecordUI() override;
    void SetOnTimeTrialRecordUI() override;

    // The answers to the exit question that pausing a time trial asks.
    void GoToMainOkButtonEvent();
    void TimeTrialPauseCancelEvent();

    Ref<GameOverUIController> _gameOverUICtrl;
    Ref<LevelUpUIController> _levelUpUICtrl;
    Ref<MyRecordUIController> _myRecordUICtrl;
    Ref<TimeTrialSlotScreen> _timeTrialSlotUICtrl;

private:
    static constexpr int kBuffIconCount = 6;

    void OnBound() override;
    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool isPaused) override;
    void AskToLeave();
    // What lies wholly behind the opaque part of the top bar is not drawn.
    void CoverWorldWithBar() const;

    void DescribeFrame(Fields& fields);
    Sequence TrailHp(float width);
    Sequence ShowGoldBoost(int comboCount);
    Sequence RunTimeTrialClock();

    void DescribeMap(Fields& fields);
    // Puts an element where the camera shows the point, so much higher up.
    static void PlaceOver(Rect& element, Vec3 point, float lift);
    void PlaceBossPanel();
    void PlaceMonsterPanels();
    Sequence SlideMinimapIn();

    void DescribeEffects(Fields& fields);
    void ClearEffects();
    void DriftFromHero(Text& label, const std::string& text, float toY);
    Sequence FloatText(Ref<Text> label, std::string text, float holdSeconds);
    Sequence PlayImpact(Ref<Animator> impact, std::string_view clip);
    Sequence StrikeCounter(Ref<Particles> spark, Ref<Text> counter);
    Sequence FadeDamageOverlay();
    void StartChestBanners();
    Sequence PlayChestBanner(ChestType chestType);
    Sequence PlayChestBanners();
    Sequence PlayTicketBanner(int count);

    void DescribeBuffs(Fields& fields);
    void BindBuffs();
    void BuffIconTouchBeganEvent(int buffIconIndex);
    void BuffIconTouchEndEvent();
    void AdBuffWatched();
    Sequence SlideAdBuff(bool isOn);
    Sequence GrantAdBuff();

    void DescribePrompts(Fields& fields);
    Sequence ShowCaption(int index, float delay);
    Sequence EndAttackLesson();
    Sequence SlideBossTurnsIn();
    Sequence CountAttackUp(int currAttack, int targetAttack);

    Ref<Rect> _dynamicCanvasPanelObj;
    Ref<Node> _normalUpperUIImage;
    Ref<Node> _timeTrialUpperUIImage;
    Ref<Button> _pauseButton;
    Ref<Button> _timeTrialPauseButton;
    Ref<Rect> _hpGaugeForegroundImage;
    Ref<Rect> _hpGaugeBackgroundImage;
    Ref<Text> _currentHpText;
    Ref<Rect> _xpGaugeForegroundImage;
    Ref<Text> _levelText;
    Ref<Node> _levelUpPopupUI;
    Ref<Text> _progressText;
    Ref<Text> _timeTrialRemainTimeText;
    Ref<Text> _timeTrialDistanceText;
    Ref<Particles> _goldParticle;
    Ref<Text> _timeTrialGoldText;
    Ref<Particles> _timeTrialGoldParticle;
    std::array<Ref<Text>, kGemCount> _timeTrialGemCountText;
    Ref<Text> _comboText;
    Ref<Text> _goldBoostText;
    Ref<Text> _goldBoostPercentText;

    Ref<Rect> _minimapUI;
    std::vector<Ref<Rect>> _minimapTileTypeImage;
    std::array<Ref<MonsterInfoUIController>, 4> _monsterInfoUICtrl;

    Ref<Image> _damageEffectImage;
    Ref<Animator> _fatalityEffectObj;
    Ref<Animator> _haymakerEffectObj;
    Ref<Text> _attackTextEffect;
    Ref<Text> _damageTextEffect;
    Ref<Text> _lifeDrainTextEffect;
    Ref<Text> _hpRegenTextEffect;
    Ref<Text> _timeTrialBonusTimeTextEffect;
    Ref<Particles> _fatalityLightningEffect;
    Ref<Particles> _comboLightingEffect;
    Ref<Particles> _goldBoostLightningEffect;
    // By ChestType.
    std::array<Ref<Text>, 4> _chestCountText;
    Ref<Particles> _chestGetEffect;
    Ref<EarnedChestUIController> _earnedChestUI;
    Ref<Node> _earnedMasterTicketUI;
    // The banners still to play; the hero keeps the chests themselves.
    std::deque<ChestType> _earnedChestList;
    bool _isPlayingChestBanners = false;

    std::array<Ref<Rect>, kBuffIconCount> _shrineBuffIconImage;
    Ref<Node> _shrineBuffIconAnchor;
    Ref<Node> _shrineBuffIconDefault;
    Ref<Rect> _buffInfoUIImage;
    Ref<Text> _buffInfoText;
    Ref<Animator> _adBuffButton;
    bool _isAdBuffOn = false;

    Ref<Node> _tutorialUI;
    Ref<Node> _tutorialFingerUI;
    Ref<Button> _attackTutorialUI;
    Ref<Rect> _bossStageLeftTurnUI;
    Ref<Text> _bossStageLeftTurnText;
    Ref<Rect> _attackUpUI;
};

// The game scene's display, for the screens that need more of it than a run does.
inline PlayUIController& PlayUI() {
    return static_cast<PlayUIController&>(Hud());
}

}  // namespace ostrela
