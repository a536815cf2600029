#pragma once

#include "platform/scene/callback.h"

namespace ostrela {

class Button;

void PlayButtonSound();
// Makes a press play the button sound and then run the action.
void BindButton(Button& button, Callback<> action);

}  // namespace ostrela
