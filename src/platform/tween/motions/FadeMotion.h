#pragma once

#include "platform/tween/motions/Motion.h"

namespace Vesk {

// Takes the alpha of whatever an object shows, its children included, to the options' alpha.
class FadeMotion final : public Motion {
public:
    float Begin(SceneObject& object, const TweenOptions& options) override;
    void Apply(SceneObject& object, const TweenOptions& options, float t) override;

private:
    struct Part {
        float from = 0;
        std::function<void(float)> setAlpha;
    };

    template <typename T>
    void Add(T& component);
    void AddMaterials(SceneObject& object);
    void AddWidgets(SceneObject& object);

    std::vector<Part> _parts;
};

} // namespace Vesk
