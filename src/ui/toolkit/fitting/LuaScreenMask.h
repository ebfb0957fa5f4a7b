#pragma once

#include "platform/math/Vector.h"
#include "platform/render/RenderListeners.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Vesk {

class Material;
class UIRect;

// Tells the material of its renderer or texture widget where a rectangle of the interface lies on
// the screen, so that a shader can cut to it.
class LuaScreenMask : public Component, public AboutToDrawListener {
public:
    static void Describe(Fields<LuaScreenMask>& fields);

    void OnAboutToDraw(Camera&) override { HandOn(); }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void HandOn() const;
    void WriteTo(Material* material) const;

    Ref<UIRect> _uiRect;
    std::optional<Vector4> _rendPosition; // left, bottom, right, top, in viewport coordinates
};

} // namespace Vesk
