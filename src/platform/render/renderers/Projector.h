#pragma once

#include "platform/render/Lens.h"
#include "platform/scene/Layers.h"

#include <memory>
#include <span>

namespace Vesk {

class Material;

// Draws the opaque objects within its volume once more with its material, whose shader finds its
// place in that volume through `u_projector`.
class Projector final : public Lens {
public:
    static void Describe(Fields<Projector>& fields);

    // The running projectors.
    static std::span<Projector* const> All();

    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    LayerMask IgnoreLayers() const { return _ignoreLayers; }
    void SetIgnoreLayers(LayerMask mask) { _ignoreLayers = mask; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> _material;
    LayerMask _ignoreLayers = 0;
};

} // namespace Vesk
