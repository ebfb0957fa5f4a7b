#pragma once

#include "platform/math/Color.h"
#include "platform/math/Matrix.h"
#include "platform/scene/Component.h"
#include "world/scene/ShapeType.h"

#include <memory>

namespace Vesk {

class Material;
class Mesh;
class MeshRenderer;

// Marks on the ground where an actor's skill will strike. The mark moves and turns with the actor,
// and its material's "_UVScale" runs from 0 to 1 while it shows.
class SkillActionAreaMesh final : public Component {
public:
    static constexpr std::string_view szMaterialPath = "Model/ShadowMaterial/SkillAreaMaterial";
    static constexpr std::string_view szMaterialPath_Rect =
        "Model/ShadowMaterial/SkillAreaMaterial_Rect";

    // A Circle of radius param1, a Fan that also opens by param3 degrees, or a Rect that is param1
    // wide and param2 long. Other shapes only change how fast a mark that shows fills.
    void DrawActionArea(ShapeType type, Vector3 oriPos, float lastTime, float param1, float param2,
                        float param3);

    // These only replace the mesh. A sector is centred on the facing direction, and its origin is
    // turned with it; the others start at the actor and run forward.
    void DrawSector(Vector3 oriPos, float radiusLong, float radiusShort, float angle);
    void DrawTrapezoid(float fWidth, float fHeight, float cutLength);
    void DrawRect(float fRectWidth, float fRectHight) { DrawTrapezoid(fRectWidth, fRectHight, 0); }
    void DrawLine(float fLengh) { DrawRect(0.1f, fLengh); }

    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);
    void SetColor(Color color);

    // A turn about the vertical axis, in the sense in which a sector is swept.
    static Matrix4 GetYAxisMatrix(float angle);

protected:
    void OnStart() override { Prepare(); }
    void OnAfterFrame() override;

private:
    void Prepare();
    Mesh& EmptyMesh();
    void ResetProperty(float lastTime);
    void ShowFill() const;
    void ClearMeshInfo();

    Ref<MeshRenderer> nodeArea;
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> _material;
    std::shared_ptr<Material> _roundMaterial;
    std::shared_ptr<Material> _rectMaterial;

    bool m_isDrawArea = false;
    bool m_isUVScale = true;
    float m_fTime = 0;
    float m_fInterval = 0;
    float _clearTime = 0;
    std::int64_t _drawFrame = 0;
};

} // namespace Vesk
