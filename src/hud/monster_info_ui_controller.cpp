/*
 * Writes one monster's values into its panel at each call. It keeps nothing between calls, so the
 * caller has to report every change of hit points.
 */
#include "hud/monster_info_ui_controller.h"

#include <fmt/core.h>

#include "core/text/localization_manager.h"
#include "hud/gauges.h"
#include "platform/scene/fields.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

constexpr Vec2 kGaugeSize{138, 12};

}  // namespace

void MonsterInfoUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_healthGaugeImage));
    fields.Link(FIELD(_levelText));
    fields.Link(FIELD(_nameText));
    fields.Link(FIELD(_hpText));
}

void MonsterInfoUIController::SetMonsterInfo(std::string_view name, int level, int maxHp, int hp) {
    // With 30 of 120 hit points the bar is 34.5 wide, a quarter of 138.
    _healthGaugeImage->SetSize(GaugeSize(kGaugeSize, hp, maxHp));
    _hpText->SetText(fmt::format("{} / {}", hp, maxHp));
    SetInLocalFont(*_nameText, name);
    _levelText->SetText(std::to_string(level));
}

}  // namespace ostrela
