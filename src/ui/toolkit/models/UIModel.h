#pragma once

#include "ui/toolkit/models/UIParticle.h"

namespace Vesk {

class Camera;

// A widget that shows a 3D model through a camera of its own, whose viewport is the visible part of
// the widget. Each has its own stage in the world. What is drawn after it moves to a higher layer.
class UIModel : public UIParticle {
public:
    // The only layer that model cameras draw.
    static constexpr int kModelLayer = 19;

    static void Describe(Fields<UIModel>& fields);

    // The parent of the cameras that models make.
    static SceneObject& root2attachCamera();
    // The depth of the cameras of models yet to be created.
    static inline int cameraDepth = 0;

    Camera* ModelCamera() const;
    bool IsLayerChanglable() const override { return false; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAfterFrame() override;
    void OnAnchor() override;

private:
    struct View {
        UICorners corners;
        float shift; // the width that was cut off; negative when on the left
    };

    static Camera* FindUICamera();
    std::optional<View> VisiblePart() const;
    void UpdateView();
    void ArrangeStage(float shift) const;

    static inline int s_count = 0;
    static inline Ref<SceneObject> s_go;

    float mOffsetX = 0;
    float mOffsetY = 0;
    float mOffsetZ = 2;
    float mFov = 60;
    float mFarClipPlane = 10;
    bool mOrthographic = false;
    Ref<SceneObject> fx;
    Ref<Camera> _givenCamera; // apart from the one in use, which a copy must not share

    Ref<Camera> modelCamera;
    int mNO = 0;
};

} // namespace Vesk
