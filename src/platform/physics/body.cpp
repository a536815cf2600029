/*
 * Holds what the game asks of a body and has a PhysicsObject for as long as it is active. Forces
 * and velocities only change fields here; that object hands them to Bullet before the next step
 * and writes the new velocity back after it.
 */
#include "platform/physics/body.h"

#include "platform/physics/physics_object.h"
#include "platform/scene/fields.h"

namespace ostrela {
namespace {

constexpr float kForceSeconds = 0.02f;

}  // namespace

Body::Body() = default;

Body::~Body() = default;

void Body::Describe(Fields& fields) {
    fields.Value("mass", _mass);
    fields.Value("friction", _friction);
    fields.Value("kinematic", _isKinematic);
    fields.Value("rotates", _canRotate);
    fields.Value("ragdoll", _isRagdollPart);
    fields.OptionalLink("joint", _jointTo);
    fields.Value("swing", _jointSwing);
    if (_mass <= 0) fields.Fail("expected a mass above 0");
}

void Body::OnBound() {
    // Taken once, on binding, so the joint still bends around this pose when it is made later.
    if (_jointTo) _jointRestRotation = Inverse(_jointTo->node().rotation()) * node().rotation();
}

void Body::OnActiveChanged() {
    _object = isActive() ? std::make_unique<PhysicsObject>(node(), this, node().TryGet<Collider>()) : nullptr;
}

void Body::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) == isKinematic || !_isRagdollPart) return;
    if (isKinematic) {
        node().SetLocalPosition(_heldPosition);
        node().SetLocalRotation(_heldRotation);
    } else {
        _heldPosition = node().localPosition();
        _heldRotation = node().localRotation();
    }
}

void Body::AddForce(Vec3 force) {
    // A force of 100 on a mass of 2 adds 100 * 0.02 / 2 = 1.
    if (!_isKinematic) _velocity += force * (kForceSeconds / _mass);
}

void Body::AddExplosionForce(float force, Vec3 centre, float radius) {
    const Vec3 away = node().position() - centre;
    const Vec3 direction = Normalized(away);
    // At the very centre no direction leads away, so the push goes up.
    AddForce((direction == kZero ? kUp : direction) * Lerp(force, 0.0f, glm::length(away) / radius));
}

}  // namespace ostrela
