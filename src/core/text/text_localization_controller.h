#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace ostrela {

class Text;

// Fills a text from a string id when it is created, unless `_isDefaultSet` is false: then it only gives the text the
// language's font. With `_isDefaultSet` an empty id is a missing one, which the log reports, so a text that code fills
// clears it.
class TextLocalizationController : public Component {
public:
    void Describe(Fields& fields) override;
    void SetLocalizedText(std::string_view id);

private:
    void OnCreate() override;
    Text& Label();

    // The node's own text unless the scene names another.
    Ref<Text> _text;
    std::string _id;
    bool _isFixedFont = false;
    bool _isDefaultSet = true;
};

}  // namespace ostrela
