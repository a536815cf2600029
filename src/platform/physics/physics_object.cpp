/*
 * Keeps one Bullet rigid body in line with a node and its components, in both directions. Before a
 * step, FollowNode compares what is wanted with what was last seen and builds, moves or removes
 * the body; FollowJoint then ties it to another body. After a step, DriveNode copies a dynamic
 * body's pose and velocity back and records them as known, so that the next FollowNode does not
 * take them for changes made by the game.
 */
#include "platform/physics/physics_object.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/physics/bullet.h"
#include "platform/physics/physics_world.h"

namespace ostrela {
namespace {

// Who may touch whom. Scenery and triggers without a body never meet one another.
enum Group { kScenery = 1, kTrigger = 2, kBody = 4, kRagdoll = 8 };

constexpr float kSmallestScale = 1e-3f;
constexpr float kSamePose = 1e-4f;
constexpr float kRagdollSpinDamping = 0.85f;
// Bullet rounds a shape's edges by its margin, which by default would swallow a thin slab.
constexpr float kMargin = 0.01f;

PhysicsWorld& World() {
    return Engine::Get().physics();
}

template <class AlongX, class AlongY, class AlongZ, class... Args>
std::unique_ptr<btCollisionShape> MakeAlong(Collider::Axis axis, const Args&... args) {
    if (axis == Collider::Axis::X) return std::make_unique<AlongX>(args...);
    if (axis == Collider::Axis::Y) return std::make_unique<AlongY>(args...);
    return std::make_unique<AlongZ>(args...);
}

std::unique_ptr<btCollisionShape> MakeRoundShape(Collider::Shape shape, Collider::Axis axis, float radius, float height,
                                                 Vec3 scale) {
    const int along = static_cast<int>(axis);
    // The thickness follows the larger of the two scales across the axis. Along Y with scale (2,
    // 3, 1), radius 0.5 and height 2, across is 2, the scaled radius 1 and half the height 3.
    const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    if (shape == Collider::Shape::Sphere)
        return std::make_unique<btSphereShape>(radius * std::max(across, scale[along]));

    Vec3 half(radius * across);
    half[along] = height * scale[along] / 2;
    if (shape == Collider::Shape::Cylinder) {
        return MakeAlong<btCylinderShapeX, btCylinderShape, btCylinderShapeZ>(axis, ToBullet(half));
    }
    // Bullet counts a capsule's height without its caps: here 2 * (3 - 1) = 4. A capsule shorter
    // than its two caps gets 0 and becomes a sphere.
    const float straightPart = std::max(0.0f, 2 * (half[along] - radius * across));
    return MakeAlong<btCapsuleShapeX, btCapsuleShape, btCapsuleShapeZ>(axis, radius * across, straightPart);
}

}  // namespace

PhysicsObject::PhysicsObject(Node& node, Body* body, Collider* collider)
    : _node(node), _body(body), _collider(collider), _serial(World().Join(*this)) {}

PhysicsObject::~PhysicsObject() {
    Remove();
    World().Leave(*this);
}

bool PhysicsObject::isMoving() const {
    // A body that was just placed counts even if it is static, since a step must find its new
    // contacts. A dynamic one that has fallen asleep does not.
    return _rigidBody && (_wasMoved || (_state.isDynamic && _rigidBody->isActive()));
}

// Bullet's body stands at the collider's centre, which is its centre of mass.
Vec3 PhysicsObject::CentreOffset() const {
    return _collider ? _collider->_centre * _state.scale : kZero;
}

bool PhysicsObject::NeedsRebuilding(const State& wanted) const {
    return !_rigidBody || wanted.isDynamic != _state.isDynamic || wanted.isSolid != _state.isSolid ||
           glm::distance(wanted.scale, _state.scale) > kSmallestScale;
}

void PhysicsObject::FollowNode() {
    _wasMoved = false;
    // The scale starts out as the old one, so it cannot cause a rebuild unless the node's pose
    // version has changed.
    State wanted{_body && !_body->_isKinematic, _collider && _collider->isActive(), _state.scale};
    // The resting bones of every ragdoll come this way and cost nothing more.
    if (!wanted.isDynamic && !wanted.isSolid) return Remove();

    const bool mayHaveMoved = std::exchange(_poseVersion, _node.poseVersion()) != _node.poseVersion();
    if (mayHaveMoved) wanted.scale = glm::max(_node.scale(), Vec3(kSmallestScale));
    if (NeedsRebuilding(wanted)) {
        Rebuild(wanted);
    } else if (mayHaveMoved && (glm::distance(_node.position(), _knownPosition) > kSamePose ||
                                glm::length(_node.rotation() - _knownRotation) > kSamePose)) {
        // A ragdoll's parts go their own way, whatever happens to the nodes above them.
        if (!_state.isDynamic || !_body->_isRagdollPart) Place();
    }

    // Only a velocity that differs from the last one exchanged with Bullet is handed over, so a
    // sleeping body is not woken at every step. Rebuild sets the known one to zero, which makes a
    // velocity kept while kinematic count as new.
    if (_state.isDynamic && _body->_velocity != _knownVelocity) {
        _knownVelocity = _body->_velocity;
        _rigidBody->setLinearVelocity(ToBullet(_knownVelocity));
        _rigidBody->activate();
    }
}

void PhysicsObject::Rebuild(const State& wanted) {
    // The old body still points to the old shape, so it has to go before the shape is replaced.
    Remove();
    _state = wanted;
    if (!_collider) {
        _shape = std::make_unique<btSphereShape>(1.0f);
    } else if (_collider->_shape == Collider::Shape::Box) {
        _shape = std::make_unique<btBoxShape>(ToBullet(_collider->_size * _state.scale / 2.0f));
    } else {
        _shape =
            MakeRoundShape(_collider->_shape, _collider->_axis, _collider->_radius, _collider->_height, _state.scale);
    }
    _shape->setMargin(kMargin);

    // Mass 0 makes a body static for Bullet, and so kinematic bodies are static ones that Place
    // moves. Without a motion state, poses are written and read directly.
    btRigidBody::btRigidBodyConstructionInfo info(_state.isDynamic ? _body->_mass : 0, nullptr, _shape.get());
    // Inertia left at zero means to Bullet that the body cannot be turned.
    if (_state.isDynamic && _body->_canRotate) _shape->calculateLocalInertia(info.m_mass, info.m_localInertia);
    info.m_friction = _body ? _body->_friction : _collider->_friction;
    if (_body && _body->_isRagdollPart) info.m_angularDamping = kRagdollSpinDamping;
    _rigidBody = std::make_unique<btRigidBody>(info);
    _rigidBody->setUserPointer(this);
    _knownVelocity = kZero;
    if (isTrigger()) {
        _rigidBody->setCollisionFlags(_rigidBody->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }

    // Two objects meet only if each one's mask holds the other's group. Scenery's mask is 4 | 8 =
    // 12 and lets in a ragdoll's part, group 8; a body's is 1 | 2 | 4 = 7 and does not.
    int group = isTrigger() ? kTrigger : kScenery;
    int touches = kBody | kRagdoll;
    if (_body) {
        group = _body->_isRagdollPart ? kRagdoll : kBody;
        touches = kScenery | kTrigger | (_body->_isRagdollPart ? 0 : kBody);
    }
    _rigidBody->setWorldTransform(ToBullet(_node.position() + _node.rotation() * CentreOffset(), _node.rotation()));
    World().bullet().addRigidBody(_rigidBody.get(), group, _state.isSolid ? touches : 0);
    Place();
}

void PhysicsObject::Place() {
    _wasMoved = true;
    _knownPosition = _node.position();
    _knownRotation = _node.rotation();
    _rigidBody->setCenterOfMassTransform(ToBullet(_knownPosition + _knownRotation * CentreOffset(), _knownRotation));
    _rigidBody->activate();
    // The world has forced updates turned off, so a step refreshes the bounds of active bodies
    // only. A static body would keep its old bounds, and both contacts and rays would miss it.
    World().bullet().updateSingleAabb(_rigidBody.get());
    // Bodies asleep on something that moves away would otherwise stay hanging in the air.
    if (!_state.isDynamic) World().WakeBodiesOn(*_rigidBody);
}

void PhysicsObject::FollowJoint() {
    // This end must be dynamic, while the other may be static. If the other has no Bullet body
    // yet, the next pass tries again.
    if (_joint || !_rigidBody || !_state.isDynamic || !_body->_jointTo) return;
    const PhysicsObject* anchor = _body->_jointTo->_object.get();
    if (!anchor || !anchor->_rigidBody) return;

    const Vec3 pivotInAnchor = Inverse(anchor->_node.rotation()) * (_node.position() - anchor->_node.position());
    // The joint's twist axis is its frames' x, which is turned to lie along the limb.
    const Vec3 limb = CentreOffset() == kZero ? kUp : CentreOffset();
    const Quat alongLimb = Facing(limb) * AxisAngle(kUp, -90);
    // Bullet measures both frames from the centres of mass, hence the offsets taken off. In the
    // rest pose the two frames have the same rotation, so swing and twist are zero there.
    auto joint = std::make_unique<btConeTwistConstraint>(
        *anchor->_rigidBody, *_rigidBody,
        ToBullet(pivotInAnchor - anchor->CentreOffset(), _body->_jointRestRotation * alongLimb),
        ToBullet(-CentreOffset(), alongLimb));
    const float swing = _body->_jointSwing * kRadiansPerDegree;
    // A limb that was let go beyond its limit is eased back rather than flung.
    constexpr float kLimitBias = 0.05f;
    // A swing of 45 allows 45 degrees to each side and a twist of 22.5.
    joint->setLimit(swing, swing, swing / 2, 1, kLimitBias);
    // Lets Remove find the object that owns the joint, even when it runs for the body at the other
    // end.
    joint->setUserConstraintPtr(this);
    _joint = std::move(joint);
    // The true keeps the tied bodies from colliding and also makes Bullet list the joint with both
    // of them. Remove goes by that list.
    World().bullet().addConstraint(_joint.get(), true);
}

void PhysicsObject::RemoveJoint() {
    World().bullet().removeConstraint(_joint.get());
    _joint.reset();
}

void PhysicsObject::Remove() {
    if (!_rigidBody) return;
    // Its own joint, and those that hang from it.
    while (_rigidBody->getNumConstraintRefs() > 0) {
        static_cast<PhysicsObject*>(_rigidBody->getConstraintRef(0)->getUserConstraintPtr())->RemoveJoint();
    }
    // Has to come before the removal, which discards the contacts that tell who rests on it.
    World().WakeBodiesOn(*_rigidBody);
    World().bullet().removeRigidBody(_rigidBody.get());
    _rigidBody.reset();
    _state.isDynamic = false;
    _poseVersion = 0;
}

void PhysicsObject::DriveNode() {
    if (!_rigidBody || !_state.isDynamic) return;
    const btTransform& pose = _rigidBody->getWorldTransform();
    // A body that cannot rotate leaves the node's rotation to the game.
    if (_body->_canRotate) _node.SetRotation(FromBullet(pose.getRotation()));
    _knownRotation = _node.rotation();
    // The rotation is settled first because it turns the offset. Unrotated, with the centre at (0,
    // 1, 0) and Bullet's body at (0, 3, 0), the node goes to (0, 2, 0).
    _node.SetPosition(FromBullet(pose.getOrigin()) - _knownRotation * CentreOffset());
    _knownPosition = _node.position();
    _poseVersion = _node.poseVersion();
    _knownVelocity = _body->_velocity = FromBullet(_rigidBody->getLinearVelocity());
}

}  // namespace ostrela
