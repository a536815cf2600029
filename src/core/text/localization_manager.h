#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace ostrela {

class Text;

// The string table and the font of the current language. Until a language is loaded, the stored one answers.
class LocalizationManager : public Component {
public:
    static LocalizationManager& GetSharedInstance();

    // The code that names the language's string table; English for an index that is no language.
    static std::string_view LocalIndexToLocalCode(int index);
    // The language of a device's code; English for one that the game does not speak.
    static int LocalCodeToLocalIndex(std::string_view localCode);
    // The resource path of the language's font.
    static std::string_view LocalFontPath(int index);

    void LoadScript(int localIndex);
    void LoadLocalFont(int localIndex);
    std::string_view GetCurrentLocalFont();

    // A missing id is a logged error. It gives the empty text, and leaves a label as it is.
    std::string GetLocalizedString(std::string_view strId);
    void SetLabelLocalization(std::string_view strId, bool isFixedFont, Text& uiText);

private:
    void EnsureLoaded();
    const std::string* Find(std::string_view strId, std::string_view labelName);

    static inline Ref<LocalizationManager> _sharedInstance;

    std::optional<int> _localIndex;
    std::map<std::string, std::string, std::less<>> _scriptDictionary;
    std::string_view _currFont;
};

// The short ways to a string, and to a label that shows one in the language's font.
std::string Localized(std::string_view id);
void Localize(Text& label, std::string_view id);
// For a text that was put together from localised strings.
void SetInLocalFont(Text& label, std::string_view text);

}  // namespace ostrela
