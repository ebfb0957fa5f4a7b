#pragma once

#include "effects/shadows/FS_ShadowSimple.h"

#include <vector>

namespace Vesk {

class Mesh;

// One batch of blob shadows: a mesh in world space with a quad for each. A static batch is built
// once; a dynamic one after every frame, from the shadows that have registered since the last time.
class FS_ShadowManagerMesh final : public Component {
public:
    void registerGeometry(const FS_ShadowSimple& s);
    // In the last build.
    int getNumShadows() const { return numShadows; }
    void recreateStaticGeometry() { CreateGeometry(); }

    std::shared_ptr<Material> shadowMaterial;
    bool isStatic = false;

protected:
    void OnStart() override;
    void OnAfterFrame() override;

private:
    void CreateGeometry();
    Mesh& NextMesh();
    void Fill(Mesh& mesh) const;

    std::vector<ShadowQuad> shadows;
    int numShadows = 0;
    // They take turns, so that a build never rewrites what the device may still be drawing.
    std::array<std::shared_ptr<Mesh>, 2> _meshes;
    bool pingPong = false;
};

} // namespace Vesk
