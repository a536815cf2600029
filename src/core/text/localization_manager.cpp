/*
 * Turns string ids into text of the current language and gives labels that text and a matching
 * font. One table of languages, addressed by index, links the device's codes, the string resources
 * and the fonts. Every lookup goes through EnsureLoaded, so the first one loads the stored
 * language if LoadScript has not run yet. Loading replaces the dictionary and the font together,
 * but labels that are already filled keep what they show until they are set again.
 */
#include "core/text/localization_manager.h"

#include <algorithm>
#include <array>

#include "core/data/game_data_manager.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/xml.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

constexpr std::string_view kDisplayFont = "UI/Font/Russo_One";
constexpr std::string_view kPlainFont = "UI/Font/NotoSans-Bold";
constexpr std::string_view kBuiltInFont = "Arial.ttf";

struct Language {
    // Names the string resource and can differ from the device's code: "jp" leads to
    // LocalizationXML/local_jp, while the device says "ja".
    std::string_view resourceCode;
    // With blanks between them.
    std::string_view deviceCodes;
    std::string_view font;
};

// A row's position is the language index that the saved selection refers to, so moving a row
// changes what a stored index means. Within a row the first device code matters too, because
// LoadScript passes it to Text::SetLanguage: "zh-Hans" for row 3.
constexpr std::array<Language, kLanguageCount> kLanguages{{
    {"en", "en", kDisplayFont},
    {"ko", "ko", "UI/Font/GodoB"},
    {"jp", "ja", kBuiltInFont},
    {"ch", "zh-Hans zh_CN", kBuiltInFont},
    {"tw", "zh-Hant zh-HK zh_TW zh_HK", kBuiltInFont},
    {"ru", "ru", kPlainFont},
    {"de", "de", kDisplayFont},
    {"es", "es", kDisplayFont},
    {"fr", "fr", kDisplayFont},
    {"it", "it", kDisplayFont},
    {"br", "pt", kDisplayFont},
    {"th", "th", "UI/Font/NotoSansThai-Bold"},
    {"vn", "vi", kPlainFont},
    {"id", "id in", kDisplayFont},
    {"my", "ms", kDisplayFont},
}};
constexpr int kEnglish = 0;

bool IsLanguage(int index) {
    return index >= 0 && index < kLanguageCount;
}

}  // namespace

LocalizationManager& LocalizationManager::GetSharedInstance() {
    return KeptInstance(_sharedInstance);
}

std::string_view LocalizationManager::LocalIndexToLocalCode(int index) {
    return kLanguages[IsLanguage(index) ? index : kEnglish].resourceCode;
}

// Codes are compared whole, never by prefix: "id" and "in" both give 13, and "zh_TW" gives 4.
int LocalizationManager::LocalCodeToLocalIndex(std::string_view localCode) {
    for (int index = 0; index < kLanguageCount; ++index) {
        if (std::ranges::count(Split(kLanguages[index].deviceCodes, ' '), localCode) > 0) return index;
    }
    return kEnglish;
}

// An index outside the table gets the built-in font here, not the font of the English row,
// although its strings are the English ones.
std::string_view LocalizationManager::LocalFontPath(int index) {
    return IsLanguage(index) ? kLanguages[index].font : kBuiltInFont;
}

void LocalizationManager::LoadScript(int localIndex) {
    // The old entries must go first, since emplace does not overwrite and would take each id they
    // share with the new table for a duplicate.
    _scriptDictionary.clear();
    LoadLocalFont(localIndex);
    _localIndex = localIndex;
    Text::SetLanguage(Split(kLanguages[IsLanguage(localIndex) ? localIndex : kEnglish].deviceCodes, ' ').front());
    const Element table = ReadXml(fmt::format("LocalizationXML/local_{}", LocalIndexToLocalCode(localIndex)), "text");
    for (const Element& entry : table.Child("Ostrela").children) {
        if (!_scriptDictionary.emplace(entry.name, entry.text).second) {
            entry.source.Fail(fmt::format("the table has {} twice", entry.name));
        }
    }
}

// Changes the font alone. If no table is loaded yet, the next lookup loads one and replaces this
// font with that of the stored language.
void LocalizationManager::LoadLocalFont(int localIndex) {
    _currFont = LocalFontPath(localIndex);
}

void LocalizationManager::EnsureLoaded() {
    // A negative stored index is raised to 0, English. One that is too large passes through and
    // meets the fallbacks above.
    if (!_localIndex) LoadScript(std::max(GameDataManager::GetSelectedLanguageIndex(), kEnglish));
}

std::string_view LocalizationManager::GetCurrentLocalFont() {
    EnsureLoaded();
    return _currFont;
}

// The pointer leads into the dictionary and holds only until the next LoadScript. The label's name
// serves the log message alone.
const std::string* LocalizationManager::Find(std::string_view strId, std::string_view labelName) {
    EnsureLoaded();
    const auto found = _scriptDictionary.find(strId);
    if (found != _scriptDictionary.end()) return &found->second;
    Log::Error("ID does not exist. : {}{}", strId, labelName);
    return nullptr;
}

std::string LocalizationManager::GetLocalizedString(std::string_view strId) {
    const std::string* text = Find(strId, "");
    return text ? *text : "";
}

void LocalizationManager::SetLabelLocalization(std::string_view strId, bool isFixedFont, Text& uiText) {
    const std::string* text = Find(strId, uiText.node().name());
    if (!text) return;
    uiText.SetText(*text);
    if (!isFixedFont) uiText.SetFont(_currFont);
}

std::string Localized(std::string_view id) {
    return LocalizationManager::GetSharedInstance().GetLocalizedString(id);
}

void Localize(Text& label, std::string_view id) {
    LocalizationManager::GetSharedInstance().SetLabelLocalization(id, false, label);
}

void SetInLocalFont(Text& label, std::string_view text) {
    label.SetText(text);
    label.SetFont(LocalizationManager::GetSharedInstance().GetCurrentLocalFont());
}

}  // namespace ostrela
