#pragma once

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/scene/node.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace ostrela {

class Collider;
class PhysicsObject;

// Steps the bodies at a fixed rate and reports what begins to touch. Reports are delivered after each step, when
// Bullet is out of the way, so a handler may change any body.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Advance(float seconds);
    Collider* Pick(const Ray& ray, float reach, Layer layer);

private:
    friend class PhysicsObject;
    struct Bullet;
    struct Report;

    btDiscreteDynamicsWorld& bullet() const;
    uint64_t Join(PhysicsObject& object);
    void Leave(PhysicsObject& object);
    void WakeBodiesOn(const btCollisionObject& support) const;

    void FollowNodes();
    void Step();
    std::vector<Report> FindNewTouches();

    std::unique_ptr<Bullet> _bullet;
    // Parents come before their children.
    std::vector<PhysicsObject*> _objects;
    // The serials of the objects that touched at the last step.
    std::set<std::pair<uint64_t, uint64_t>> _touching;
    uint64_t _lastSerial = 0;
    float _secondsOwed = 0;
};

}  // namespace ostrela
