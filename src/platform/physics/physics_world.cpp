/*
 * Runs Bullet in steps of 1/120 s and turns its contacts into calls on components. In a step the
 * objects follow their nodes, Bullet simulates, the objects drive their nodes, and only then are
 * new touches reported. If nothing moves, the step ends after the first of these. Pick follows the
 * nodes too, so a ray meets the scene as the game has just left it.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <tuple>

#include "platform/physics/bullet.h"
#include "platform/physics/physics_object.h"

namespace ostrela {
namespace {

constexpr float kGravity = 10;
constexpr float kStepSeconds = 1.0f / 120;
// Keeps a frame of 1/60 s at two steps whatever the rounding.
constexpr float kStepSlack = 1e-5f;
// A contact begins on touching and lasts until the two are this far apart, so a resting body reports once.
constexpr float kPartingDistance = 0.015f;

// Bullet skips pairs in which nothing is dynamic, but triggers must notice bodies that code moves.
class Dispatcher : public btCollisionDispatcher {
public:
    explicit Dispatcher(btCollisionConfiguration& configuration) : btCollisionDispatcher(&configuration) {
        // This replaces the default flags, one of which fits the distance at which contacts break
        // to the size of the shapes. Without it that distance is Bullet's fixed 0.02, which lies
        // beyond kPartingDistance.
        setDispatcherFlags(CD_STATIC_STATIC_REPORTED);
    }

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // A pair with a trigger is always examined, even if both are static or asleep. Solid pairs
        // need one that is awake.
        return !a->hasContactResponse() || !b->hasContactResponse() || a->isActive() || b->isActive();
    }
};

PhysicsObject& ObjectOf(const btCollisionObject* object) {
    return *static_cast<PhysicsObject*>(object->getUserPointer());
}

float Gap(const btPersistentManifold& manifold) {
    // A manifold without contact points keeps this huge gap, so two objects whose bounds merely
    // overlap do not count as touching.
    float gap = BT_LARGE_FLOAT;
    for (int i = 0; i < manifold.getNumContacts(); ++i) gap = std::min(gap, manifold.getContactPoint(i).getDistance());
    return gap;
}

void Tell(Collider& collider, Collider& other, bool isTrigger) {
    // By index, since a handler may add components.
    const auto& components = collider.node().components();
    for (size_t i = 0; i < components.size(); ++i) {
        // Asked right before each call, since an earlier handler may have switched the component
        // off.
        if (!components[i]->isActive()) continue;
        isTrigger ? components[i]->OnTrigger(other) : components[i]->OnContact(other);
    }
}

}  // namespace

struct PhysicsWorld::Bullet {
    // Bullet's default pools are made for thousands of bodies.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    // The order matters: the world uses the four members above it, so it is made last and
    // destroyed first.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    Dispatcher dispatcher{configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

struct PhysicsWorld::Report {
    float distance;
    std::pair<uint64_t, uint64_t> serials;
    Collider* a;
    Collider* b;
    bool isTrigger;
};

PhysicsWorld::PhysicsWorld() : _bullet(std::make_unique<Bullet>()) {
    bullet().setGravity({0, -kGravity, 0});
    bullet().setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() = default;

btDiscreteDynamicsWorld& PhysicsWorld::bullet() const {
    return _bullet->world;
}

uint64_t PhysicsWorld::Join(PhysicsObject& object) {
    _objects.push_back(&object);
    // Serials start at 1 and are not used again, so a new object is not mistaken for an old one in
    // _touching.
    return ++_lastSerial;
}

void PhysicsWorld::Leave(PhysicsObject& object) {
    std::erase(_objects, &object);
}

void PhysicsWorld::WakeBodiesOn(const btCollisionObject& support) const {
    for (int i = 0; i < _bullet->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_bullet->dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getBody0() == &support) manifold.getBody1()->activate();
        if (manifold.getBody1() == &support) manifold.getBody0()->activate();
    }
}

void PhysicsWorld::FollowNodes() {
    // Two passes, because a joint needs both bodies. A rebuild in the first pass drops the joints
    // on that body, and the second makes them anew.
    for (PhysicsObject* object : _objects) object->FollowNode();
    for (PhysicsObject* object : _objects) object->FollowJoint();
}

void PhysicsWorld::Advance(float seconds) {
    // What is left over carries on to the next call: 0.02 s gives two steps and leaves about
    // 0.0033 s owed.
    for (_secondsOwed += seconds; _secondsOwed > kStepSeconds - kStepSlack; _secondsOwed -= kStepSeconds) Step();
}

void PhysicsWorld::Step() {
    FollowNodes();
    // Returning here leaves _touching as it was, so resting contacts are not reported again when
    // something moves later.
    if (std::ranges::none_of(_objects, &PhysicsObject::isMoving)) return;
    // A step finds its contacts before it moves the bodies, so they are reported where they were found to touch.
    bullet().stepSimulation(kStepSeconds, 0);
    // Comes before the reports, so that handlers and the distances used for sorting see the poses
    // after the step.
    for (PhysicsObject* object : _objects) object->DriveNode();
    for (const Report& report : FindNewTouches()) {
        Tell(*report.a, *report.b, report.isTrigger);
        Tell(*report.b, *report.a, report.isTrigger);
    }
}

std::vector<PhysicsWorld::Report> PhysicsWorld::FindNewTouches() {
    std::vector<Report> reports;
    // The set is filled afresh at each step. A pair that has parted drops out and is reported
    // again when it next touches.
    const auto touchedBefore = std::exchange(_touching, {});
    for (int i = 0; i < _bullet->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_bullet->dispatcher.getManifoldByIndexInternal(i);
        const PhysicsObject* a = &ObjectOf(manifold.getBody0());
        const PhysicsObject* b = &ObjectOf(manifold.getBody1());
        // The lower serial goes first, so a pair has the same key whichever way round Bullet holds
        // it.
        if (a->serial() > b->serial()) std::swap(a, b);
        const bool isTrigger = a->isTrigger() || b->isTrigger();
        if (!isTrigger && !a->isDynamic() && !b->isDynamic()) continue;

        const std::pair serials(a->serial(), b->serial());
        const bool isKnown = touchedBefore.contains(serials);
        // The solver stops a body just short of touching, so being pushed counts too.
        const bool isPushed = manifold.getNumContacts() > 0 && manifold.getContactPoint(0).getAppliedImpulse() > 0;
        // At a gap of 0.01 a known pair goes on touching, but a new one that is not being pushed
        // does not begin to.
        if (Gap(manifold) > (isKnown || isPushed ? kPartingDistance : 0)) continue;
        // The insertion fails if another manifold of the same pair was counted already.
        if (!_touching.insert(serials).second || isKnown) continue;
        const float distance = glm::distance(a->node().position(), b->node().position());
        // Both colliders exist, since an object without one joins Bullet with an empty mask and
        // gets no manifolds.
        reports.push_back({distance, serials, a->collider(), b->collider(), isTrigger});
    }
    // Nearest pairs come first and serials settle ties, so the order does not depend on that of
    // Bullet's manifolds.
    std::ranges::sort(reports, {}, [](const Report& report) { return std::tie(report.distance, report.serials); });
    return reports;
}

Collider* PhysicsWorld::Pick(const Ray& ray, float reach, Layer layer) {
    struct NearestOnLayer : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;

        // Takes the place of Bullet's group test, in which a ray has group 1 and would miss
        // scenery, whose mask is 12.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const Collider* collider = ObjectOf(static_cast<btCollisionObject*>(proxy->m_clientObject)).collider();
            return collider && collider->isActive() && collider->node().layer() == layer;
        }

        Layer layer = Layer::World;
    };

    FollowNodes();
    NearestOnLayer nearest(ToBullet(ray.origin), ToBullet(ray.origin + Normalized(ray.direction) * reach));
    nearest.layer = layer;
    bullet().rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
    return nearest.hasHit() ? ObjectOf(nearest.m_collisionObject).collider() : nullptr;
}

}  // namespace ostrela
