#pragma once

#include "platform/scene/component.h"

namespace ostrela {

// The start-up scene's script. It loads the catalogue and the language, signs in and syncs the saved game, and then
// loads the game scene, whatever the server made of it.
class CISceneUIController : public Component {
private:
    void OnCreate() override;
    void OnStart() override;

    void LoadGameScene();
    Sequence GiveUpOnSeasonResult();
    void SwitchScene();
};

}  // namespace ostrela
