/*
 * Builds a Material from an XML file whose root is "Material", by tying each named field to a
 * member that already holds its default.
 */
#include "platform/render/material.h"

#include "platform/render/texture.h"
#include "platform/scene/fields.h"
#include "platform/scene/xml.h"

namespace ostrela {

std::shared_ptr<Material> Material::Read(const std::string& path) {
    auto material = std::make_shared<Material>();
    Fields::Read(ReadXml(path, "Material"), [&material](Fields& fields) {
        fields.Value("blend", material->blend);
        // The file says "lit", "fog" and "twoSided" where the members have other names, so a
        // member can be renamed without touching the material files, but these strings cannot.
        fields.Value("lit", material->isLit);
        fields.Value("fog", material->isFogged);
        fields.Value("twoSided", material->isTwoSided);
        fields.Value("color", material->color);
        fields.Value("emission", material->emission);
        fields.Value("emissionPower", material->emissionPower);
        fields.Value("texture", material->texture);
        fields.Value("scroll", material->scroll);
    });
    return material;
}

}  // namespace ostrela
