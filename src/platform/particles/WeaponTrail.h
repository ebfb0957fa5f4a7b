#pragma once

#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/Renderer.h"

#include <vector>

namespace Vesk {

// A fading ribbon through the places where a blade has just been.
class WeaponTrail : public Renderer {
public:
    static void Describe(Fields<WeaponTrail>& fields);

    // It is active to begin with. Deactivating removes the ribbon at once.
    void Activate() { _active = true; }
    void Deactivate();
    bool IsActive() const { return _active; }

    Bounds WorldBounds() const override { return _ribbon.LocalBounds(); }
    Geometry GeometryFor(const Camera& camera) override;

protected:
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    // Where the blade was, in the world.
    struct Sample {
        Vector3 base;
        Vector3 tip;
        float age;
    };

    void Forget();
    void Record(float seconds);
    Sample Between(std::size_t index, float fraction) const;
    void BuildRibbon();
    void AddRung(const Sample& sample, float oldest);

    Vector3 _base = Math::kZero;
    Vector3 _tip = Math::kUp;
    Color _color = Color::kWhite;
    float _lifetime = 0.25f;

    bool _active = true;
    std::vector<Sample> _samples; // oldest first
    Mesh _ribbon;
};

} // namespace Vesk
