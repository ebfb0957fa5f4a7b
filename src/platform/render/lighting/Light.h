#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

#include <span>

namespace Vesk {

// Scripts name the values of these three by number. An area light lights nothing.
enum class LightType { Spot, Directional, Point, Area };
enum class ShadowType { None, Hard, Soft };
enum class LightRenderMode { Auto, Pixel, Vertex };

// Lights the objects of its layers while it is running; directional and spot lights shine along
// their object's forward direction. Only a camera's brightest directional light casts shadows.
class Light final : public Component {
public:
    static void Describe(Fields<Light>& fields);

    // The running lights.
    static std::span<Light* const> All();

    LightType Type() const { return _type; }
    void SetType(LightType type) { _type = type; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }
    // The whole opening of the cone.
    float SpotAngle() const { return _spotAngle; }
    void SetSpotAngle(float degrees) { _spotAngle = degrees; }
    // Only kept for scripts to read back.
    float CookieSize() const { return _cookieSize; }
    void SetCookieSize(float size) { _cookieSize = size; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    ShadowType Shadows() const { return _shadows; }
    void SetShadows(ShadowType shadows) { _shadows = shadows; }
    float ShadowStrength() const { return _shadowStrength; }
    LightRenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(LightRenderMode mode) { _renderMode = mode; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void CloseHoles();

    std::size_t _runningSlot = 0; // in the list of running lights
    LightType _type = LightType::Point;
    Color _color = Color::kWhite;
    float _intensity = 1;
    float _range = 10;
    float _spotAngle = 30;
    float _cookieSize = 10;
    LayerMask _cullingMask = kAllLayers;
    ShadowType _shadows = ShadowType::None;
    float _shadowStrength = 1;
    LightRenderMode _renderMode = LightRenderMode::Auto;
};

} // namespace Vesk
