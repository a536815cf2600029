/*
 * Loads how far beyond its rectangle a target still takes a press.
 */
#include "platform/ui/pointer_target.h"

#include "platform/scene/fields.h"

namespace ostrela {

void PointerTarget::Describe(Fields& fields) {
    fields.Value("reach", _reach);
}

}  // namespace ostrela
