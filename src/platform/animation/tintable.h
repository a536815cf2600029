#pragma once

#include "platform/base/math.h"

namespace ostrela {

// A component with a colour that a clip can key.
class Tintable {
public:
    virtual Color color() const = 0;
    virtual void SetColor(Color color) = 0;

protected:
    ~Tintable() = default;
};

}  // namespace ostrela
