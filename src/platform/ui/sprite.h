#pragma once

#include <memory>

#include "platform/render/texture.h"

namespace ostrela {

// A picture for the interface. Its SVG's units are canvas units.
using Sprite = Texture;
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace ostrela
