/*
 * Puts one of the pictures listed in the scene on the Image of the same node, chosen by index.
 */
#include "core/ui/sprite_change_controller.h"

#include "platform/base/fault.h"
#include "platform/scene/fields.h"
#include "platform/ui/image.h"

namespace ostrela {

void SpriteChangeController::Describe(Fields& fields) {
    fields.Required(FIELD(_sprite));
}

void SpriteChangeController::SetSprite(int index, bool isSetNativeSize) {
    // With three pictures the valid indices are 0 to 2; 3 throws before the image is touched.
    if (index < 0 || index >= std::ssize(_sprite)) throw Fault("\"{}\" has no picture {}", node().Path(), index);
    Image& image = node().Get<Image>();
    image.SetSprite(_sprite[index]);
    if (isSetNativeSize) image.SetNativeSize();
}

}  // namespace ostrela
