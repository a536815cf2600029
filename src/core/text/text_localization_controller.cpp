/*
 * Localises one label through the LocalizationManager, at creation or whenever code passes a new
 * id.
 */
#include "core/text/text_localization_controller.h"

#include "core/text/localization_manager.h"
#include "platform/scene/fields.h"
#include "platform/ui/text.h"

namespace ostrela {

void TextLocalizationController::Describe(Fields& fields) {
    fields.OptionalLink(FIELD(_text));
    fields.Value(FIELD(_id));
    fields.Value(FIELD(_isFixedFont));
    fields.Value(FIELD(_isDefaultSet));
}

void TextLocalizationController::OnCreate() {
    // With a fixed font and no default text, neither branch runs and the label stays as the scene
    // made it.
    if (_isDefaultSet) {
        SetLocalizedText(_id);
    } else if (!_isFixedFont) {
        Label().SetFont(LocalizationManager::GetSharedInstance().GetCurrentLocalFont());
    }
}

void TextLocalizationController::SetLocalizedText(std::string_view id) {
    // The new id is kept even if the table lacks it; the label then keeps its old text and font.
    _id = id;
    LocalizationManager::GetSharedInstance().SetLabelLocalization(_id, _isFixedFont, Label());
}

Text& TextLocalizationController::Label() {
    return _text ? *_text : node().Get<Text>();
}

}  // namespace ostrela
