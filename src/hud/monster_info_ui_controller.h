#pragma once

#include <string_view>

#include "platform/ui/rect.h"

namespace ostrela {

class Text;

// The name, level and hit points that float over a monster or the boss.
class MonsterInfoUIController final : public Widget {
public:
    void Describe(Fields& fields) override;

    void SetMonsterInfo(std::string_view name, int level, int maxHp, int hp);

private:
    Ref<Rect> _healthGaugeImage;
    Ref<Text> _levelText;
    Ref<Text> _nameText;
    Ref<Text> _hpText;
};

}  // namespace ostrela
