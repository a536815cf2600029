/*
 * Plays a chest's animations: Land drops it and lets it settle into idling, while Idle and Open
 * first stop whatever sequence is running.
 */
#include "lobby/shop/chest_model.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/base/enum_names.h"
#include "platform/scene/fields.h"

namespace ostrela {

void ChestModel::Describe(Fields& fields) {
    fields.Required(FIELD(_type));
    fields.Link(FIELD(_openEffect));
}

void ChestModel::Idle() {
    StopAllSequences();
    animator().Play(Clip("Idle"));
}

void ChestModel::Land() {
    Start(Bounce());
}

void ChestModel::Open(float fadeSeconds) {
    // A bounce still in its 0.8 seconds would otherwise fade back to Idle over the opening.
    StopAllSequences();
    animator().CrossFade(Clip("Open"), fadeSeconds);
    _openEffect->Play();
    PlaySound("Chest Open");
}

Sequence ChestModel::Bounce() {
    animator().Play(Clip("Drop"));
    co_await Seconds(0.8f);
    animator().CrossFade(Clip("Idle"), 0.2f);
}

Animator& ChestModel::animator() const {
    return node().children().front()->Get<Animator>();
}

// Small uses the clips named Normal, so its "Open" becomes "ChestNormal_Open".
std::string ChestModel::Clip(std::string_view motion) const {
    return fmt::format("Chest{}_{}", _type == ChestType::Small ? "Normal" : EnumName(_type), motion);
}

}  // namespace ostrela
