#pragma once

namespace Vesk {

class Camera;
class RenderTexture;

// On a renderer's object. Sent once the frame is drawn; reaches disabled components too.
class VisibilityListener {
public:
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

protected:
    ~VisibilityListener() = default;
};

// On a renderer's object: a camera has the renderer in view. Running components only, as below.
class AboutToDrawListener {
public:
    virtual void OnAboutToDraw(Camera& camera) = 0;

protected:
    ~AboutToDrawListener() = default;
};

// On a camera's object: it has drawn, but not yet run its image effects. Others may render here.
class AfterRenderListener {
public:
    virtual void OnAfterRender(Camera& camera) = 0;

protected:
    ~AfterRenderListener() = default;
};

// On a camera's object: an image effect. They apply in the order of the components.
class PostProcessListener {
public:
    // False spares the copies that the effect would cost.
    virtual bool WantsPostProcess() const { return true; }
    // Must fill the destination, as Graphics::Blit does.
    virtual void OnPostProcess(RenderTexture& source, RenderTexture& destination) = 0;

protected:
    ~PostProcessListener() = default;
};

} // namespace Vesk
