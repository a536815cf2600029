#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace ostrela {

// Switches the image of its node between the pictures that the scene lists.
class SpriteChangeController : public Component {
public:
    void Describe(Fields& fields) override;
    // With `isSetNativeSize` the image takes the picture's own size.
    void SetSprite(int index, bool isSetNativeSize = false);

private:
    std::vector<SpritePtr> _sprite;
};

}  // namespace ostrela
