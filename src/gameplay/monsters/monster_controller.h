#pragma once

#include <cstdint>

#include "core/data/game_types.h"
#include "platform/scene/component.h"

namespace ostrela {

class Animator;
class Particles;

// A monster on a tile. The hero's sequences say when it notices, strikes and is struck; killed, it falls as a ragdoll,
// and if it survives a blow it flees through a portal. Either way its node stays until its tile is removed.
class MonsterController final : public Component {
public:
    using MonsterType = ostrela::MonsterType;

    void Describe(Fields& fields) override;

    // Once it stands where it belongs.
    void SetMonster(Node& playerTransform, int currentTileIndex);
    void SetTutorialMonster(Node& playerTransform, bool isFatality);
    // Back to how it was set up, whether it died or fled.
    void RegenerateMonster();

    int GetMonsterHp(int level) const;
    int GetMonsterAttack(int level) const;

    void NoticePlayer();
    void Attack();
    // Returns the damage that it deals in return, even when the blow kills it.
    int HitByPlayer(int damage);
    void FataltiyByPlayer(bool isHaymaker);
    void SetOnOffRagdoll(bool isOn, bool isFatality, bool isHaymaker);

    int _monsterLevel = 1;
    int _hp = 0;
    int _maxHp = 0;
    int _attack = 0;
    int64_t _exp = 0;
    MonsterType _monsterType = MonsterType::Goblin;
    BackgroundTheme _themeType = BackgroundTheme::Forest;
    float _boundRadius = 0;
    // Whether the display shows its panel.
    bool _isDisplayUI = true;

private:
    void OnBound() override;

    void SetUp(Node& playerTransform, int level, float diameter);
    void StartleToward(Vec3 point);
    Sequence DieAction(bool isFatality, bool isHaymaker);
    Sequence RunawayAction();

    Ref<Node> _playerTransform;
    Ref<Animator> _animator;
    Ref<Particles> _boundEffect;
    Ref<Particles> _portal;
    Vec3 _homePosition = kZero;
    Quat _homeRotation = kNoRotation;
};

}  // namespace ostrela
