#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ostrela {

// Asks the device for its language. It stands on a top node of the start-up scene and outlives it.
class PlugInManager : public Component {
public:
    static inline Ref<PlugInManager> _sharedInstance;

    // Two letters, except for Chinese, whose region tells the two scripts apart.
    std::string GetLanguageCode() const;

private:
    void OnCreate() override;
};

}  // namespace ostrela
