/*
 * Reads the device's locale and cuts it to a language code, from an instance that registers itself
 * on creation.
 */
#include "core/text/plug_in_manager.h"

#include "platform/base/log.h"
#include "platform/window/device.h"

namespace ostrela {

void PlugInManager::OnCreate() {
    _sharedInstance = this;
    node().KeepAcrossScenes();
}

std::string PlugInManager::GetLanguageCode() const {
    const std::string& code = Device().locale;
    Log::Debug("Language Code : {}", code);
    // "pt-BR" becomes "pt", while "zh-Hant" stays whole.
    return code.starts_with("zh") ? code : code.substr(0, 2);
}

}  // namespace ostrela
