#pragma once

#include "platform/scene/Component.h"

#include <memory>

// Components with which developers try out one feature each. These place things on the screen.
namespace Vesk {

class Camera;
class Texture;
class UILabel;

// Keeps a name over the player, whom A and D move and R turns.
class TestBillboard : public Component {
public:
    static void Describe(Fields<TestBillboard>& fields);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    Ref<SceneObject> _Player;
    Ref<Camera> _mainCamera;
    Ref<UILabel> _lblName;
};

// Draws a picture, in pixels, where a widget of that size in its place would be.
class TestUIScale : public Component {
public:
    static void Describe(Fields<TestUIScale>& fields);

protected:
    void OnGui() override;

private:
    int viewWidth = 0;
    int viewHeight = 0;
    std::shared_ptr<Texture> tex;
};

} // namespace Vesk
