#pragma once

#include <memory>

#include "platform/physics/body.h"
#include "platform/physics/collider.h"

class btCollisionShape;
class btRigidBody;
class btTypedConstraint;

namespace ostrela {

// An active body, or an active collider without one, as Bullet sees it. The components only hold what the game has
// asked for; this catches up with them before each step, so the game may change anything at any time.
class PhysicsObject {
public:
    PhysicsObject(Node& node, Body* body, Collider* collider);
    ~PhysicsObject();
    PhysicsObject(const PhysicsObject&) = delete;
    PhysicsObject& operator=(const PhysicsObject&) = delete;

    Node& node() const { return _node; }
    Collider* collider() const { return _collider; }
    bool isDynamic() const { return _state.isDynamic; }
    bool isTrigger() const { return _collider && _collider->_isTrigger; }
    bool hasBody() const { return _body != nullptr; }
    // Whether a step could change anything because of this object.
    bool isMoving() const;
    // Counts up with each object made, which gives reports an order that does not depend on addresses.
    uint64_t serial() const { return _serial; }

    // Before a step, for all objects in turn: first the one, then the other.
    void FollowNode();
    void FollowJoint();
    // After the steps, parents before their children.
    void DriveNode();

private:
    // What can only be changed by making the Bullet body anew.
    struct State {
        bool isDynamic = false;
        bool isSolid = false;
        Vec3 scale{1};
    };

    bool NeedsRebuilding(const State& wanted) const;
    void Rebuild(const State& wanted);
    void Remove();
    void RemoveJoint();
    void Place();
    Vec3 CentreOffset() const;

    Node& _node;
    Body* _body;
    Collider* _collider;
    uint64_t _serial;

    State _state;
    uint32_t _poseVersion = 0;
    bool _wasMoved = false;
    Vec3 _knownPosition = kZero;
    Quat _knownRotation = kNoRotation;
    Vec3 _knownVelocity = kZero;

    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btRigidBody> _rigidBody;
    std::unique_ptr<btTypedConstraint> _joint;
};

}  // namespace ostrela
