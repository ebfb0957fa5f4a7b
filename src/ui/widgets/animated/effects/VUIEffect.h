#pragma once

#include "effects/instances/LuaEffect.h"

namespace Vesk {

class LuaCamera;
class RenderTexture;

// An effect for the interface. It can draw itself into a texture, and keeps its detail level when
// the global one changes.
class VUIEffect : public LuaEffect {
public:
    static constexpr int kKeepSize = -1;

    static void Describe(Fields<VUIEffect>& fields);
    static void Bind(LuaBinding<VUIEffect>& bind);

    // Not in OnDestroy: an effect that has never been active can have a texture too.
    ~VUIEffect() override { ReleaseTexture(); }

    // Makes a new texture, unless a size is 0. The first build also moves the effect aside.
    void BuildRenderToTexture(int width = kKeepSize, int height = kKeepSize);
    const std::shared_ptr<RenderTexture>& GetRenderTexture() const { return m_rt; }

protected:
    void OnEnable() override {}
    void OnDisable() override {}

private:
    void Lua_RenderToTexture(std::optional<double> width, std::optional<double> height,
                             std::optional<float> cameraSize);

    void CreateCamera();
    void MoveToFreeSlot();
    void ReleaseTexture();

    // The holder of each slot; one that has been destroyed holds it no longer.
    inline static std::vector<Ref<VUIEffect>> _BeOccupiedList;

    int m_nWidth = 128;
    int m_nHeight = 128;
    float m_cameraSize = 1;

    Ref<LuaCamera> m_camera;
    std::shared_ptr<RenderTexture> m_rt;
};

} // namespace Vesk
