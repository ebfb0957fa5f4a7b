/*
 * Shows a skill's area as a filled mesh on a child object and clears it when its time is up.
 * DrawActionArea chooses the material, has the shape built, and then restarts the clock through
 * ResetProperty. From then on OnAfterFrame advances the material's fill until the mark is due to
 * go. The child, its mesh and the materials are made on first need, and later draws empty and
 * refill the same mesh.
 */
#include "effects/areas/SkillActionAreaMesh.h"

#include "platform/base/Clock.h"
#include "platform/render/materials/Material.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Declare.h"
#include "resources/ResManager.h"

namespace Vesk {
namespace {

constexpr float kLift = 0.25f;
constexpr float kStepAngle = 5;
constexpr float kFullCircle = 360;
constexpr float kDefaultFillTime = 0.5f;
// A turn by this much takes +x, where the sweep begins, to the facing direction.
constexpr float kFacingAngle = 270;

PropertyId Fill() {
    static const PropertyId id("_UVScale");
    return id;
}

// A copy, so that the marks of several actors fill each in its own time.
std::shared_ptr<Material> LoadMaterial(std::string_view path) {
    const auto loaded = ResManager::LoadResource<Material>(path);
    // A material without a shader counts as not loaded, and a translucent red one takes its place.
    if (loaded && loaded->GetShader()) {
        return loaded->Clone();
    }
    auto fallback = Material::Create("Transparent/Diffuse");
    fallback->SetMainColor({1, 0, 0, 0.45f});
    return fallback;
}

} // namespace

VESK_COMPONENT(SkillActionAreaMesh, Component);

// For the round shapes param1 is the radius, and param3 is a fan's opening in degrees, which a
// circle ignores. A rectangle does not use oriPos.
void SkillActionAreaMesh::DrawActionArea(ShapeType type, Vector3 oriPos, float lastTime,
                                         float param1, float param2, float param3) {
    // Has to come first, since it loads the two materials that are chosen from below.
    Prepare();
    // ShowFill divides by m_fTime, so a lastTime of 0 or less is replaced by half a second.
    m_fTime = lastTime > 0 ? lastTime : kDefaultFillTime;
    if (type == ShapeType::Rect) {
        SetMaterial(_rectMaterial);
        DrawRect(param1, param2);
    } else if (type == ShapeType::Circle || type == ShapeType::Fan) {
        SetMaterial(_roundMaterial);
        DrawSector(oriPos, param1, 0, type == ShapeType::Fan ? param3 : kFullCircle);
    } else {
        return;
    }
    ResetProperty(lastTime);
}

void SkillActionAreaMesh::DrawSector(Vector3 oriPos, float radiusLong, float radiusShort,
                                     float angle) {
    Mesh& sector = EmptyMesh();
    // Written as a negation so that a NaN angle is refused too. A radius of 0 would divide by zero
    // in the texture coordinates. The mesh is already empty at this point.
    if (!(angle > 0) || radiusLong == 0 || !Math::IsFinite(oriPos + radiusLong + radiusShort)) {
        return;
    }
    angle = std::min(angle, kFullCircle);
    // Takes back half the opening so that the sector is centred on the facing direction: 90
    // degrees turn by 225, and the middle, 45 degrees into the sweep, lands on 270.
    const Matrix4 centring = GetYAxisMatrix(kFacingAngle - angle / 2);
    // A strip between the inner and the outer edge, written out as separate triangles.
    const int triangleCount = 2 * Math::CeilToInt(angle / kStepAngle);
    for (int triangle = 0; triangle < triangleCount; ++triangle) {
        for (int corner = 0; corner < 3; ++corner) {
            // Even indices lie on the inner edge and odd ones on the outer. Triangle 0 uses 0, 1,
            // 2 and triangle 1 uses 1, 2, 3, so neighbours share a side.
            const int index = triangle + corner;
            const int step = index / 2;
            const float radius = index % 2 == 0 ? radiusShort : radiusLong;
            const Vector3 point =
                Math::TransformVector(GetYAxisMatrix(kStepAngle * step), {radius, kLift, 0});
            sector.EditPositions().push_back(Math::TransformVector(centring, point + oriPos));
            // Fits the full disc into the unit square: the centre gets (0.5, 0.5), and the outer
            // edge on +x gets (1, 0.5). The point before centring is used, so the picture turns
            // with the sector.
            sector.EditUvs().push_back(Vector2(point.x, point.z) / radiusLong * 0.5f + 0.5f);
            // Winding alternates along a strip, so odd triangles are listed backwards to face the
            // same way: triangle 1 gets 5, 4, 3.
            sector.EditIndices().push_back(3 * triangle +
                                           (triangle % 2 == 0 ? corner : 2 - corner));
        }
    }
    sector.RecalculateNormals();
}

// fWidth is the far edge, and the near edge loses cutLength at both ends. A width of 4 with a cut
// of 1 puts the near corners at 1 and -1, and the far ones at 2 and -2.
void SkillActionAreaMesh::DrawTrapezoid(float fWidth, float fHeight, float cutLength) {
    Mesh& quad = EmptyMesh();
    if (fWidth == 0 || !Math::IsFinite(Vector3(fWidth, fHeight, cutLength))) {
        return;
    }
    const float farHalf = fWidth / 2;
    const float nearHalf = farHalf - cutLength;
    // The near corners move inwards in the texture by the same share, here 0.25 and 0.75 for that
    // example, so the picture is cut and not squeezed.
    const float cut = cutLength / fWidth;
    quad.EditPositions() = {{nearHalf, kLift, 0},
                            {-nearHalf, kLift, 0},
                            {-farHalf, kLift, fHeight},
                            {farHalf, kLift, fHeight}};
    quad.EditUvs() = {{cut, 1}, {1 - cut, 1}, {1, 0}, {0, 0}};
    quad.EditIndices() = {0, 1, 2, 0, 2, 3};
    quad.RecalculateNormals();
}

void SkillActionAreaMesh::SetMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // ShowFill relies on this: when the flag is set, there is a material and it has the fill
    // property.
    m_isUVScale = m_isUVScale && _material && _material->HasProperty(Fill());
    if (nodeArea) {
        nodeArea->SetSharedMaterial(_material);
    }
}

// Colours the material in use now; the one kept for the other shape is not touched.
void SkillActionAreaMesh::SetColor(Color color) {
    if (_material) {
        _material->SetMainColor(color);
    }
}

Matrix4 SkillActionAreaMesh::GetYAxisMatrix(float angle) {
    return Math::Compose(Math::kZero, Math::AngleAxis(angle, Math::kUp), Math::kOne);
}

// The end is a time and not a routine, so that a mark is cleared although its actor was hidden for
// a while, and never by an earlier draw.
void SkillActionAreaMesh::OnAfterFrame() {
    if (!m_isDrawArea) {
        return;
    }
    // The frame test keeps a mark with a lastTime of 0 through the frame that drew it, although
    // its time has already come.
    if (Clock::Time() >= _clearTime && Clock::Frame() > _drawFrame) {
        ClearMeshInfo();
        return;
    }
    m_fInterval += Clock::Delta();
    ShowFill();
}

void SkillActionAreaMesh::Prepare() {
    if (!nodeArea) {
        mesh = std::make_shared<Mesh>();
        mesh->SetName("skillAreaMesh");
        nodeArea = &SceneObject::Create("skillArea", &Owner()).Add<MeshRenderer>();
        nodeArea->SetCastShadows(false);
        nodeArea->SetMesh(mesh);
    }
    // The two materials are loaded together, so one test covers both. The child must exist by now,
    // because SetMaterial passes the material on to it.
    if (!_roundMaterial) {
        _rectMaterial = LoadMaterial(szMaterialPath_Rect);
        _roundMaterial = LoadMaterial(szMaterialPath);
        SetMaterial(_roundMaterial);
    }
}

// Calls Prepare itself, so the shapes can also be drawn without DrawActionArea. A shape that then
// refuses its values leaves nothing on show.
Mesh& SkillActionAreaMesh::EmptyMesh() {
    Prepare();
    mesh->Clear();
    return *mesh;
}

void SkillActionAreaMesh::ResetProperty(float lastTime) {
    m_isDrawArea = true;
    m_fInterval = 0;
    _clearTime = Clock::Time() + std::max(0.0f, lastTime);
    _drawFrame = Clock::Frame();
    // Puts the fill back to 0 at once, since an earlier mark may have left it higher.
    ShowFill();
}

void SkillActionAreaMesh::ShowFill() const {
    if (m_isUVScale) {
        // With an m_fTime of 2, half a second gives 0.25.
        _material->SetFloat(Fill(), m_fInterval / m_fTime);
    }
}

// Only the contents go; the child object and the mesh stay for the next draw.
void SkillActionAreaMesh::ClearMeshInfo() {
    m_isDrawArea = false;
    mesh->Clear();
}

} // namespace Vesk
