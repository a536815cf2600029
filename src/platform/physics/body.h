#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace ostrela {

class PhysicsObject;

// Gives the colliders on its node mass. A dynamic body flies and drives its node; a kinematic one goes where its node
// is put. Moving the node of a dynamic body moves the body too, and keeps its velocity.
class Body final : public Component {
public:
    Body();
    ~Body() override;
    void Describe(Fields& fields) override;

    bool isKinematic() const { return _isKinematic; }
    // Switched back to kinematic, a ragdoll's part returns to the pose in which it was let go.
    void SetKinematic(bool isKinematic);

    // A kinematic body keeps its velocity without moving, and has it again once it is dynamic.
    Vec3 velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }

    // A force pushes for 0.02 s, all at once. Kinematic bodies ignore it.
    void AddForce(Vec3 force);
    // Pushes away from the centre, in full there and not at all from the radius on.
    void AddExplosionForce(float force, Vec3 centre, float radius);

private:
    friend class PhysicsObject;
    friend class PhysicsWorld;

    void OnBound() override;
    void OnActiveChanged() override;

    float _mass = 1;
    float _friction = 0.6f;
    bool _isKinematic = true;
    bool _canRotate = true;
    // Parts of ragdolls touch only what has no body, and triggers.
    bool _isRagdollPart = false;
    // A joint ties it, at its node's origin, to this body and lets it bend so many degrees from its pose in the file.
    Ref<Body> _jointTo;
    float _jointSwing = 45;
    Quat _jointRestRotation = kNoRotation;

    Vec3 _velocity = kZero;
    Vec3 _heldPosition = kZero;
    Quat _heldRotation = kNoRotation;
    std::unique_ptr<PhysicsObject> _object;
};

}  // namespace ostrela
