/*
 * Fills the character tab and handles its buttons. Every change to the points takes the same path:
 * the stored data is written, the hero's parameters are refreshed, SetStatUI redraws the whole
 * tab, and the hub's notice is updated. For a spent point the first two steps happen in
 * StatPointRows::Spend; a reset does them here.
 */
#include "lobby/character/character_stat_ui_ctrl.h"

#include <fmt/core.h>

#include "core/data/game_data_manager.h"
#include "core/services/rewarded_ad_manager.h"
#include "core/text/number_text.h"
#include "core/ui/button_sound.h"
#include "hud/gauges.h"
#include "lobby/hub/game_ui_controller.h"
#include "platform/scene/fields.h"
#include "platform/services/analytics.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

constexpr Vec2 kExpGaugeSize{334, 21};

// "USERNAME" reads "USER-NAME".
std::string Nickname(std::string shareKey) {
    constexpr size_t kFirstPartLength = 4;
    // A key of four characters or fewer stays as it is, without a trailing hyphen.
    if (shareKey.size() > kFirstPartLength) shareKey.insert(kFirstPartLength, "-");
    return shareKey;
}

}  // namespace

void CharacterStatUICtrl::Describe(Fields& fields) {
    fields.Link(FIELD(_gameUICtrl));
    fields.Link(FIELD(_playerParamCtrl));
    fields.Link(FIELD(_backButton));
    fields.Link(FIELD(_levelText));
    fields.Link(FIELD(_expText));
    fields.Link(FIELD(_nickNameText));
    fields.Link(FIELD(_expGaugeImage));
    fields.Link(FIELD(_statText));
    fields.Link(FIELD(_remainStatPointText));
    fields.Link(FIELD(_resetStatPointButton));
    // The rows are a plain member, not a component, so their fields are linked through this one.
    _statPointRows.Describe(fields);
}

void CharacterStatUICtrl::OnCreate() {
    _statPointRows.Bind(*this, {this, &CharacterStatUICtrl::PlusStatButtonEvent});
    // The press only offers the video; the reset itself is the callback handed to that offer.
    BindButton(*_resetStatPointButton, {this, [this] {
                                            OfferRewardedVideo({this, &CharacterStatUICtrl::ResetStatPoint});
                                        }});
    BindButton(*_backButton, {this, &CharacterStatUICtrl::BackButtonEvent});
}

void CharacterStatUICtrl::SetOnOffCharacterStatUI(bool isOn) {
    SetShown(isOn);
    if (!isOn) return;
    // The player may come straight from the equipment tab.
    _playerParamCtrl->RefreshParameter();
    SetStatUI();
}

// Reads the level, statistics and remaining points from the parameter controller, which must have
// been refreshed after the last change.
void CharacterStatUICtrl::SetStatUI() const {
    const int level = _playerParamCtrl->_characterLevel;
    _levelText->SetText(LevelText(level));
    _nickNameText->SetText(Nickname(GameDataManager::GetShareKey()));

    const LevelExp exp = ExpOfLevel(level, GameDataManager::GetPlayerExp());
    _expGaugeImage->rect().SetSize(GaugeSize(kExpGaugeSize, exp.earned, exp.needed));
    _expText->SetText(fmt::format("{} / {}", exp.earned, exp.needed));

    ShowStatistics();
    _statPointRows.Show();
    _remainStatPointText->SetText(std::to_string(_playerParamCtrl->_remainStatPoint));
}

void CharacterStatUICtrl::ShowStatistics() const {
    for (int stat = 0; stat < kShownStatCount; ++stat) {
        Text& value = *_statText[stat];
        // Set before the width is measured below, so that the unit follows the new number and not
        // the old one.
        value.SetText(NumberText(_playerParamCtrl->_statistics[stat]));
        // Its unit follows it.
        const float end = value.node().localPosition().x + value.preferredWidth() / 2;
        // Half the width reaches the end of a text centred on its node: at x 0 with a width of 60
        // it ends at 30, and the unit goes to 41.
        value.node().parent()->Child("SubText").SetLocalPosition({end + 11, -14, 0});
    }
}

// Spend refreshes the controller of Hero(), while this tab reads _playerParamCtrl, so the link
// must lead to that same controller or the tab would show old values.
void CharacterStatUICtrl::PlusStatButtonEvent(int index) {
    _statPointRows.Spend(index);
    SetStatUI();
    _gameUICtrl->SetCharacterNewNotiUI();
}

void CharacterStatUICtrl::ResetStatPoint() {
    SendAnalyticsEvent("Adv", "Stat Reset", true);
    PlayButtonSound();
    // The achievement count and the three cleared stats are written as one group.
    Store().WriteTogether([] {
        GameDataManager::AddAchievementCount(AchievementID::Reset);
        for (const GameDataID points : {GameDataID::HealthPoint, GameDataID::AttackPoint, GameDataID::FatalityPoint}) {
            GameDataManager::SetGameData(points, 0);
        }
    });
    // No returned points are stored above; the remaining count shown next is the one this refresh
    // leaves.
    _playerParamCtrl->RefreshParameter();
    SetStatUI();
    _gameUICtrl->SetCharacterNewNotiUI();
}

void CharacterStatUICtrl::BackButtonEvent() {
    _gameUICtrl->SetBottomTabState(GameUIController::kMainView);
}

}  // namespace ostrela
