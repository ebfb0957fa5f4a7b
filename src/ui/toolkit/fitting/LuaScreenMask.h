#pragma once

#include "platform/math/Vector.h"
#include "platform/render/RenderListeners.h"
#include "platform/scene/Component.h"

namespace Vesk {

class Material;
class Renderer;
class UIPanel;
class UIRect;
class UITexture;

// Tells the material of its renderer or texture widget where a rectangle of the interface lies on
// the screen, so that a shader can cut to it. The rectangle is measured again whenever the rect
// moves away from where it was last measured, the world origin at first.
class LuaScreenMask : public Component, public AboutToDrawListener {
public:
    static void Describe(Fields<LuaScreenMask>& fields);

    void OnAboutToDraw(Camera&) override { HandOn(); }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void HandOn();
    void WriteTo(Material* material) const;

    Ref<UIRect> _uiRect;
    Ref<UITexture> _texture;
    Ref<Renderer> _render;
    Ref<UIPanel> _panel;
    Vector3 _rectPosition{0};
    Vector4 _rendPosition{0}; // left, bottom, right, top, in viewport coordinates
};

} // namespace Vesk
