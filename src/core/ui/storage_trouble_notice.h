#pragma once

#include <set>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/storage/settings_store.h"

namespace ostrela {

// Tells the player, once for each, that the saved game or the game services' own file was damaged or cannot be
// written. It waits for a moment at which the popup is free and nothing is being loaded.
class StorageTroubleNotice : public Component {
public:
    // The string ids of a store's title and of its two troubles' texts.
    struct Words {
        std::string_view title;
        std::string_view damaged;
        std::string_view unwritable;
    };

private:
    void OnFrame() override;
    void Tell(const Words& words, SettingsStore::Trouble trouble);

    std::set<SettingsStore::Trouble> _toldOfSavedGame;
};

}  // namespace ostrela
