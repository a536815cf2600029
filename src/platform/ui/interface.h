#pragma once

#include "platform/ui/atlas.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/typesetter.h"

namespace ostrela {

// What the interface components of one game share.
struct Interface {
    PointerRouter pointer;
    Typesetter typesetter;
    Atlas atlas{typesetter};
};

}  // namespace ostrela
