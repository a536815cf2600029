#pragma once

#include "platform/ui/rect.h"

namespace ostrela {

// Fades its node in and lets it spring to full size whenever it is shown, also while game time stands still.
class PopIn final : public Widget {
public:
    float drawnScale() const override;
    float opacity() const override;

    void Describe(Fields& fields) override;

private:
    void OnActiveChanged() override;
    float Age() const;

    float _fromScale = 0.8f;
    double _showTime = 0;
};

}  // namespace ostrela
