/*
 * Colours the wheel's pieces: white while idle, and grey for all but the winner once the animation
 * is stopped.
 */
#include "gameplay/path/wheel_of_fortune_controller.h"

#include "platform/animation/animator.h"
#include "platform/render/mesh_view.h"
#include "platform/scene/fields.h"

namespace ostrela {

void WheelOfFortuneController::Describe(Fields& fields) {
    fields.Link(FIELD(_pieceObject));
}

void WheelOfFortuneController::SetIdleState() {
    for (const Ref<Node>& piece : _pieceObject) piece->Get<MeshView>().SetColor(kWhite);
}

void WheelOfFortuneController::SetLandingState(int landingIndex) {
    node().Get<Animator>().Stop();
    for (int index = 0; index < kPieceCount; ++index) {
        // The winner is left untouched, so it keeps the white that SetIdleState gave it.
        if (index != landingIndex) _pieceObject[index]->Get<MeshView>().SetColor(kGrey);
    }
}

}  // namespace ostrela
