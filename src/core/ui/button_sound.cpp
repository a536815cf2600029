/*
 * Plays the common button sound, by itself or ahead of a button's action.
 */
#include "core/ui/button_sound.h"

#include "core/audio/audio_manager.h"
#include "platform/ui/button.h"

namespace ostrela {

void PlayButtonSound() {
    PlaySound("Button");
}

void BindButton(Button& button, Callback<> action) {
    // The handler holds the action itself, so the caller need not keep it.
    button.clicked.Add({&button, [action = std::move(action)] {
                            PlayButtonSound();
                            action();
                        }});
}

}  // namespace ostrela
