#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Vesk {

class AssetBundle;
class Material;
class Mesh;

// On a piece of static scenery: names its mesh and material in the bundle that all levels share.
class SceneResRecord : public Component {
public:
    static constexpr std::string_view kBundleName = "SharedPackage_0";

    static void Describe(Fields<SceneResRecord>& fields);

    // Dresses the level's recorded objects, removes the records and batches the static scenery.
    static void CreateSharedObjects();

private:
    static std::shared_ptr<AssetBundle> SharedBundle();

    void DressFrom(AssetBundle& bundle);
    void InitMesh(std::shared_ptr<Mesh> pSharedMesh);
    void InitMaterial(std::shared_ptr<Material> pMaterial);

    inline static std::weak_ptr<AssetBundle> m_pSharedResBundle;

    std::string matPath;
    std::string meshPath;
    // These only appear in messages.
    int nMeshIndex = -1;
    int nMatIndex = -1;
};

} // namespace Vesk
