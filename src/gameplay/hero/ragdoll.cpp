/*
 * Switches the bodies and colliders below a node between physics and animation, bone by bone.
 */
#include "gameplay/hero/ragdoll.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace ostrela {

void SetRagdoll(const Node& root, bool isOn, Vec3 velocity) {
    for (const auto& bone : root.children()) {
        if (Body* body = bone->TryGet<Body>()) {
            body->SetKinematic(!isOn);
            body->SetVelocity(velocity);
            bone->Get<Collider>().SetEnabled(isOn);
        }
        // Outside the check, so that bodies below a bone without one are reached too.
        SetRagdoll(*bone, isOn, velocity);
    }
}

}  // namespace ostrela
