#pragma once

#include "platform/base/EnumNames.h"
#include "platform/scene/Component.h"

namespace Vesk {

class Texture;

// At its start, shows an image file of the app package in place of its object's texture. A file
// that is missing or damaged changes nothing.
class TextureReplace : public Component {
public:
    // On a texture widget, or on the material of a mesh renderer.
    enum class ReplaceType { TextureType, MaterialType };

    static void Describe(Fields<TextureReplace>& fields);

protected:
    void OnStart() override { StartRoutine(Load()); }

private:
    Routine Load();
    void Show(std::shared_ptr<Texture> texture) const;

    ReplaceType m_type = ReplaceType::TextureType;
    std::string m_textureName;
};

VESK_ENUM_NAMES(TextureReplace::ReplaceType, TextureType, MaterialType)

} // namespace Vesk
