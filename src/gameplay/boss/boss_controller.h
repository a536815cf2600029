#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace ostrela {

class Animator;

// The Minotaur. He leaps into the arena, charges the hero once a turn through every raised floor in his way, and runs
// off when his charges are spent. One who got away keeps his level and his wounds for the next meeting.
class BossController final : public Component {
public:
    void Describe(Fields& fields) override;

    static int GetMonsterHp(int level);
    static int GetMonsterAttack(int level);

    // Stands at that local pose until his entrance, however the last meeting ended.
    void WaitAt(Vec3 position, Quat rotation);
    void BossEntrance(const Node& target);
    void Attack();
    void HitByPlayer(int damage);
    void Runaway();

    void OnTrigger(Collider& other) override;

    // A level or hit points of 0 are worked out anew at the next entrance.
    int _bossLevel = 0;
    int _hp = 0;
    int _maxHp = 0;
    int _attack = 0;
    std::string _name;

private:
    void OnCreate() override;

    void Recoil(float fadeSeconds);

    Sequence EntranceAction(Vec3 target);
    Sequence AttackAction();
    Sequence HitAction();
    Sequence StunLoop();
    Sequence DieAction();
    Sequence RunawayAction();

    Ref<Collider> _attackCollider;
    Ref<Animator> _animation;
    int _stunAniIndex = 2;
};

// A portal's boss grows in steps of five levels with the tile on which he is first met.
int PortalBossLevel(int tileIndex);

}  // namespace ostrela
