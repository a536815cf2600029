#pragma once

#include <array>

#include "core/data/game_types.h"
#include "platform/scene/component.h"

namespace ostrela {

class Image;
class Text;

// The in-run display as a run sees it. PlayUIController implements it and publishes itself here when it is created.
// Every operation may be called while the display is hidden.
class RunHud : public Component {
public:
    static inline Ref<RunHud> _sharedInstance;

    // The frame.
    virtual void SetOnOffPlayUI(bool isOn) = 0;
    virtual void SetPlayerHp(int maxHp, int hp) = 0;
    virtual void SetPlayerExp() = 0;
    virtual void SetOnOffLevelUpPopupUI(bool isOn, int level) = 0;
    virtual void SetProgressUI() = 0;
    virtual void SetComboCountUI(int comboCount) = 0;
    // Takes the run's new total, not what was added.
    virtual void AddGold(int goldCount) = 0;
    virtual void SetTimeTrialGemUI(int index, int count) = 0;
    virtual void SetOnOffMinimap(bool isOn) = 0;

    // Floating texts, impacts and banners.
    virtual void PlayLifeDrainTextEffect(int amount) = 0;
    virtual void PlayHpRegenTextEffect(int amount) = 0;
    virtual void PlayTimeTrialBonusTimeTextEffect(float bonusTime) = 0;
    virtual void PlayDamageTextEffect(int damage) = 0;
    virtual void PlayAttackTextEffect(int damage) = 0;
    virtual void PlayFatalityTextEffect(Vec3 lightningEffectPos, bool isHaymaker) = 0;
    virtual void PlayDamageEffect() = 0;
    virtual void PlayGetChestUI(ChestType chestType) = 0;
    virtual void PlayGetMasterTicketUI(int count) = 0;

    // Buffs.
    virtual void SetBuffIconUI(bool isGetAction) = 0;
    virtual void SetOnOffNewbeeBuffIcon(bool isOn) = 0;
    virtual void SetOnOffAdBuffUI(bool isOn) = 0;

    // The tutorial.
    virtual void PlayTutorialUI(int index, float delay) = 0;
    virtual void StopTutorialUI() = 0;
    virtual void SetOnOffAttackTutorialUI(bool isOn) = 0;

    // The boss stage.
    virtual void SetBossLeftTurnUI(int turn) = 0;
    virtual void SetOnOffBossLeftTurnUI(bool isOn) = 0;
    virtual void SetOnOffAttackUpUI(bool isOn, int currAttack, int targetAttack) = 0;

    // Passed on to the level-up window and the record panel.
    virtual void SetOnOffLevelUpUI(bool isOn) = 0;
    virtual void SetOnRecordUI() = 0;
    virtual void SetOnTimeTrialRecordUI() = 0;

    // Where loot flies to.
    Ref<Text> _earnedGoldText;
    Ref<Image> _timeTrialGoldImage;
    std::array<Ref<Image>, kGemCount> _timeTrialGemImage;
};

inline RunHud& Hud() {
    return *RunHud::_sharedInstance;
}

}  // namespace ostrela
