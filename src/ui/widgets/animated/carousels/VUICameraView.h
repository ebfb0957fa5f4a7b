#pragma once

#include "ui/framework/VUIWidget.h"

namespace Vesk {

class LuaCamera;
class LuaRenderTexture;

// Keeps a tree of widgets of its own, the view root, and shows it in perspective on the toolkit
// texture of its object.
class VUICameraView : public VUIWidget {
public:
    static void Bind(LuaBinding<VUICameraView>& bind);

    void RefLua() override;

    // Both are made at creation, and throw before it.
    VUIWidget& viewRoot() const { return *m_viewRoot; }
    LuaCamera& viewCamera() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static constexpr std::string_view viewName = "cameraView";

    Ref<VUIWidget> m_viewRoot;
    Ref<LuaCamera> m_camera;
    Ref<LuaRenderTexture> _rtTexture;
    int _dwRTWidth = 512;
    int _dwRTHeight = 512;
    // Scripts may keep numbers here; nothing acts on them.
    int _dwNTWidth = 512;
    int _dwNTHeight = 512;
};

} // namespace Vesk
