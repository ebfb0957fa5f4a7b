#pragma once

#include "camera/LuaCamera.h"
#include "ui/framework/VUIRoot.h"

#include <array>

namespace Vesk {

class Light;
class LuaLight;
class LuaRenderTexture;
class UITexture;

// Shows 3D models on the toolkit texture of its object. They stand in a private space far below the
// world, which has a camera and lights of its own.
class VUIModelViewer : public VUIWidget, public PanelModelView, public ICameraRenderListener {
public:
    static void Bind(LuaBinding<VUIModelViewer>& bind);

    // Ends the space of a viewer that was bound but never active, and so gets no OnDestroy.
    ~VUIModelViewer() override;

    // Takes a slot and makes the space, the first time.
    void RefLua() override;

    // Shows the widget, and makes the render target and the camera if they are missing.
    void Flush();
    // Takes effect with the next render target.
    void SetRTSize(int width, int height);
    // That of its texture, from the next Flush on.
    void SetSize(int width, int height);
    void Release();

    // Each is none until it is made: the space by binding, the others by Flush.
    SceneObject* GetRoot() const { return _pSceneRoot.Get(); }
    LuaCamera* GetCamera() const { return _camera.Get(); }
    UITexture* GetUITexture() const;

    // Its world position becomes its place in the space.
    void AddActor(SceneObject& actor);
    void AddPrefab(SceneObject& object);
    // Its local position becomes its place in the space.
    void AddObject(SceneObject& object);
    // Returns whether it was a child of the space.
    bool Remove(SceneObject& object);
    // A point light that shines only during this viewer's manual render.
    LuaLight& AddLight(const Vector3& position);

    // Empties the space, camera and lights included, and hides the widget.
    void Clear() override;
    void DoDestroy() override;

    void BeforeRender(LuaCamera& camera) override;
    void AfterRender(LuaCamera& camera) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static constexpr int kSlotCount = 20;

    static void BindPicture(LuaBinding<VUIModelViewer>& bind);
    static void BindContents(LuaBinding<VUIModelViewer>& bind);

    int TakeSlot();
    void CreateSpace();
    void CreateCamera();
    void ShowTarget();
    void SetRendering(bool rendering);
    void SwitchLights(bool on);

    // The holder of each slot.
    inline static std::array<Ref<VUIModelViewer>, kSlotCount> arrBeOccupied;

    std::string _shaderRes;
    int _dwRTWidth = 512;
    int _dwRTHeight = 512;
    int _dwWidth = 512;
    int _dwHeight = 512;
    bool bPreRender = true;

    Ref<SceneObject> _pSceneRoot;
    Vector3 _rootPos{0};
    Ref<UITexture> _rtWidget;
    Ref<LuaCamera> _camera;
    Ref<LuaRenderTexture> _rtTexture;
    std::vector<Ref<Light>> m_lights;
};

} // namespace Vesk
