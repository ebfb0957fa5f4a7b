#pragma once

#include "ui/widgets/animated/models/VUIModelViewer.h"

namespace Vesk {

class UIButton;

// A model viewer whose model the player turns, by dragging or by holding one of two buttons.
class VUIModelViewExtend : public VUIModelViewer {
public:
    static void Describe(Fields<VUIModelViewExtend>& fields);
    static void Bind(LuaBinding<VUIModelViewExtend>& bind);

    // Warns of a name that is no shader's.
    void SetTextureShader(std::string_view name);

    void OnPress(bool /*isPressed*/) override {}
    void OnDrag(Vector2 delta) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnAfterFrame() override;

private:
    struct DepthTween {
        int from;
        int to;
        float startTime;
        float duration;
    };

    void Lua_ModelRotate(Xyz degrees);
    void Lua_SetTextureShader(std::string_view name);

    void OnButtonPressed(const SceneObject& button, bool pressed);
    void TurnByButtons();
    void StepDepthTween();

    Ref<UIButton> _turnLeft_btn;
    Ref<UIButton> _turnRight_btn;
    float turnSpeed = 1.5f;

    Ref<SceneObject> _pTarget;
    bool _turnLeftBool = false;
    bool _turnRightBool = false;
    std::optional<DepthTween> _depthTween;
};

} // namespace Vesk
