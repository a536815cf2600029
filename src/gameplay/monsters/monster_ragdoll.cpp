/*
 * Switches a monster's ragdoll and, when it goes on, throws the bones once. SetOnOffRagdoll picks
 * one of three throws from the kind of blow, and a short-lived corpse object carries it out on the
 * bodies that it finds by bone name under the monster's node. Skeletons are thrown with other
 * bones and forces than the rest, and the child Goblin_W is thrown too where there is one.
 */
#include "gameplay/hero/ragdoll.h"
#include "gameplay/monsters/monster_controller.h"
#include "gameplay/world/camera_controller.h"
#include "platform/base/random.h"
#include "platform/physics/body.h"

namespace ostrela {
namespace {

// The parts that a skeleton comes apart into.
constexpr std::string_view kSkull = "Skeleton_H";
constexpr std::string_view kPegLeg = "Skeleton_F";
constexpr std::string_view kSword = "Skeleton_W";
constexpr std::string_view kShield = "Skeleton_S";

constexpr float kBlastRadius = 20;

// Throws a dead monster's bones, each way in the manner of its kind.
class Corpse {
public:
    Corpse(const Node& root, MonsterType kind) : _root(root), _isSkeleton(kind == MonsterType::Skeleton) {}

    void ThrowBackward() const {
        const Vec3 back = -_root.forward();
        if (_isSkeleton) {
            Kick(kSpineBone, 10.0f * back);
            // The skull gets an upward share on top of the spine's velocity, so the two part as
            // they go back.
            Kick(kSkull, 10.0f * (back + 0.3f * kUp));
        } else {
            for (const std::string_view bone : {kPelvisBone, kSpineBone, kHeadBone}) Kick(bone, 10.0f * back);
        }
        Disarm(back);
    }

    void ThrowUpward() const {
        // Leans by up to 0.1 along x and z. It is left unnormalised, as its length stays within
        // about 1.01.
        Vec3 up = kUp;
        up.x = Random().Float(-0.1f, 0.1f);
        up.z = Random().Float(-0.1f, 0.1f);
        if (_isSkeleton) {
            Blast({kPelvisBone, kSpineBone}, 10000);
            Blast({kSkull, kPegLeg, kSword, kShield}, 1500);
        } else if (Random().Unit() > 0.5f) {
            Fling({kPelvisBone, kSpineBone}, 25.0f * up);
        } else {
            Fling({kSpineBone, kHeadBone}, 25.0f * up);
        }
        Disarm(up);
    }

    void ThrowAtCamera() const {
        // Aims 3 above the camera. The vector has length 2, so a fling at 25 gives speeds of 50 to
        // 55, and the weapon leaves at 20.
        const Vec3 toward = 2.0f * Normalized(CameraRig().node().position() + 3.0f * kUp - _root.position());
        if (_isSkeleton) {
            Fling({kPelvisBone, kSpineBone}, 10.0f * toward);
            Fling({kSkull}, 5.0f * toward);
            Blast({kPegLeg, kSword, kShield}, 2000);
        } else {
            Fling({kSpineBone, kHeadBone}, 25.0f * toward);
        }
        Disarm(toward);
    }

private:
    using Bones = std::initializer_list<std::string_view>;

    void Kick(std::string_view bone, Vec3 velocity) const { _root.Get<Body>(bone).SetVelocity(velocity); }

    // Each bone up to a tenth faster, which makes the body tumble.
    void Fling(Bones bones, Vec3 velocity) const {
        for (const std::string_view bone : bones) Kick(bone, velocity * (1 + 0.1f * Random().Unit()));
    }

    void Blast(Bones bones, float force) const {
        for (const std::string_view bone : bones) {
            _root.Get<Body>(bone).AddExplosionForce(force, _root.position(), kBlastRadius);
        }
    }

    void Disarm(Vec3 direction) const {
        constexpr std::string_view kGoblinWeapon = "Goblin_W";
        if (_root.TryChild(kGoblinWeapon)) Kick(kGoblinWeapon, 10.0f * direction);
    }

    // Not owned: the node must outlive the corpse, which here lasts for one call.
    const Node& _root;
    bool _isSkeleton;
};

}  // namespace

void MonsterController::SetOnOffRagdoll(bool isOn, bool isFatality, bool isHaymaker) {
    SetRagdoll(node(), isOn);
    if (!isOn) return;

    const Corpse corpse(node(), _monsterType);
    // A haymaker comes first, so isFatality makes no difference once isHaymaker is set.
    if (isHaymaker) {
        corpse.ThrowAtCamera();
    } else if (isFatality) {
        corpse.ThrowUpward();
    } else {
        corpse.ThrowBackward();
    }
}

}  // namespace ostrela
