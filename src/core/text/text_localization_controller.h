#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace ostrela {

class Text;

// Fills a text from a string id when it is created. Without an id, or without `_isDefaultSet`, it only gives the text
// the language's font.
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
