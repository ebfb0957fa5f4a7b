/*
 * Films a map sprite with a camera of its own into a render texture, which the widget shows
 * through a masked material. Init builds the filmed scene under m_mainPanel, SetMap picks the
 * image and scale, and ToMap turns world points into places for the camera, the player and the
 * icons. Icons are pooled by sprite name: RegistSprite opens a pool, AddSprite takes from it and
 * ClearSprite gives everything back. The scene is an object apart from the widget and is kept
 * across levels, so OnDestroy has to take it down.
 */
#include "ui/maps/filmed/VUISmallMap.h"

#include "camera/LuaCamera.h"
#include "camera/controllers/ThirdCamera.h"
#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "host/tables/Util.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/sprites/UISprite.h"
#include "platform/widgets/sprites/UITexture.h"
#include "ui/framework/VUIManager.h"
#include "ui/maps/MapTools.h"
#include "ui/widgets/animated/PrivateCamera.h"

namespace Vesk {
namespace {

constexpr std::string_view kUIAtlas = "UISmallMap/Atlas/UISmallMap";
constexpr std::string_view kBackgroundSprite = "tsd_1_dt";
constexpr std::string_view kPlayerSprite = "tsd_8_dt";
constexpr std::string_view kFlagSprite = "tsd_32_zjm";
constexpr std::string_view kMaskTexture = "Base/tsd_31_zjm";

constexpr Vector3 kHidingPlace{500, -1000, 1000};
constexpr int kDefaultFilmSize = 150;
constexpr int kFilmDepthBits = 16;
constexpr int kBackgroundSize = 800;
constexpr int kBackgroundDepthBelowMap = 2;
constexpr int kPlayerDepth = 200;

constexpr float kCameraSize = 90; // half the height that it sees
constexpr float kCameraNearClip = -5;
// Scripts rely on this: the view turns further than the game camera does.
constexpr float kOrbitDivisor = 0.7258065f;

} // namespace

VESK_LUA_COMPONENT(VUISmallMap, VUIWidget);

void VUISmallMap::Describe(Fields<VUISmallMap>& fields) {
    fields.Add("uiAtlas", &VUISmallMap::m_uiAtlas);
    fields.Add("maskShader", &VUISmallMap::m_maskShader);
}

void VUISmallMap::Bind(LuaBinding<VUISmallMap>& bind) {
    bind.Method("SetMap", &VUISmallMap::SetMap);
    bind.Method("SetRotatCamera", &VUISmallMap::SetRotatCamera);
    bind.Method("SetFlag", [](VUISmallMap& self) { self.SetPlayerSprite(kFlagSprite); });
    bind.Method("RemoveFlag", [](VUISmallMap& self) { self.SetPlayerSprite(kPlayerSprite); });
}

void VUISmallMap::SetMap(std::string_view atlasName, std::string_view spriteName, float width,
                         float height, float bias, float angle) {
    std::shared_ptr<UIAtlas> mapAtlas = VUIManager::LoadAtlas(atlasName);
    m_uiAtlas = VUIManager::LoadAtlas(kUIAtlas);
    MapBias = bias;
    // The camera and the icons are both turned by this, so the icons stand upright on the film
    // until SetCameraPosition turns the camera after the game's.
    mapEuler = -angle;
    // Without the atlas the former image and scale stay, though the bias and angle are already the
    // new ones.
    if (mapAtlas) {
        SetMapImage(std::move(mapAtlas), spriteName, {width, height});
    }
    if (m_mapSpriteback) {
        SetBackground();
    }
}

void VUISmallMap::SetRotatCamera(bool turns) {
    const Camera* camera = turns ? Game::GetMainCamera() : nullptr;
    // While this is empty, SetCameraPosition leaves the camera at the turn it last had.
    m_mainCamera = camera != nullptr ? camera->Owner().Get<ThirdCamera>() : nullptr;
}

void VUISmallMap::SetCameraPosition(Vector2 point) {
    // The camera and the player's sprite get the same place, which keeps the player in the middle
    // of the film.
    const Vector3 place = ToMap(point);
    m_camera->Owner().SetLocalPosition(place);
    m_playerSprite->Owner().SetLocalPosition(place);
    if (m_mainCamera) {
        // A flat angle of 45 turns the view by about 62 degrees.
        MapTools::Turn(m_camera->Owner(), m_mainCamera->FlatAngle() / kOrbitDivisor);
    }
}

void VUISmallMap::SetPlayerRotation(float angle) {
    MapTools::Turn(m_playerSprite->Owner(), -angle);
}

void VUISmallMap::RegistSprite(std::string_view name) {
    // Registering a name again leaves its pool as it is.
    m_sprites.try_emplace(std::string(name));
}

UISprite* VUISmallMap::AddSprite(std::string_view name, Vector2 point) {
    UISprite* sprite = GetPoolSprite(name);
    if (sprite == nullptr) {
        Log::Warning("VUISmallMap Add Sprite Failed eType Not Regist {}", name);
        return nullptr;
    }
    SceneObject& icon = sprite->Owner();
    // A pooled sprite comes back inactive and with its old place and turn, so all three are set
    // anew.
    icon.SetActive(true);
    icon.SetLocalPosition(ToMap(point));
    MapTools::Turn(icon, mapEuler);
    m_activiedSprites.emplace_back(sprite);
    return sprite;
}

// Last first, so that the same icons drawn again get the same sprites, with the same depths.
void VUISmallMap::ClearSprite() {
    while (!m_activiedSprites.empty()) {
        const Ref<UISprite> sprite = m_activiedSprites.back();
        m_activiedSprites.pop_back();
        if (sprite) {
            // Pooled under the name that the sprite bears now. If A1 and A2 were drawn in that
            // order, A1 is put back last and so is taken first next time.
            m_sprites[sprite->SpriteName()].push_back(sprite);
            sprite->Owner().SetActive(false);
        }
    }
}

bool VUISmallMap::SetupMaterial(std::string_view maskTexture) {
    if (!m_maskShader) {
        Log::Warning("UISmallMap SetupMaterial Failed Not Set Mask Shader.");
        return false;
    }
    std::shared_ptr<Texture2D> mask = VUIManager::LoadTexture(maskTexture);
    if (!mask) {
        Log::Warning("Call VUISmallMap::SetupMaterial Failed Texture {0} Not Found", maskTexture);
        return false;
    }
    m_uiTextureMaterial = std::make_shared<Material>(m_maskShader);
    // The render texture was made before there was a material, so it is handed over again here.
    SetupMainTexture();
    m_uiTextureMaterial->SetTexture("_Mask", std::move(mask));
    m_uiTexture->SetMaterial(m_uiTextureMaterial);
    return true;
}

void VUISmallMap::CreateRenderTexture(int width, int height, bool createAnew) {
    // Unless asked to create anew, an existing texture is kept, whatever size is passed.
    if (createAnew || !m_rt) {
        ReleaseRenderTexture();
        m_rt = RenderTexture::GetTemporary(width, height, kFilmDepthBits);
        SetupMainTexture();
    }
}

SceneObject* VUISmallMap::GetSmallMapRoot() const {
    return m_mainPanel.Get();
}

void VUISmallMap::OnCreate() {
    VUIWidget::OnCreate();
    Init();
}

void VUISmallMap::OnDestroy() {
    if (m_mainPanel) {
        m_mainPanel->SetActive(false); // its camera films no more
        m_mainPanel->Destroy();
    }
    // Only after the panel is inactive, since until then its camera could still draw into the
    // texture.
    ReleaseRenderTexture();
    VUIWidget::OnDestroy();
}

void VUISmallMap::Init() {
    m_uiTexture = Owner().Get<UITexture>();
    if (!m_uiTexture) {
        m_uiTexture = &Owner().Add<UITexture>();
        m_uiTexture->SetSize(kDefaultFilmSize, kDefaultFilmSize);
    }
    // At least 1 each way, because the height divides the width for the camera's aspect and both
    // size the render texture.
    CreatePanel(std::max(m_uiTexture->Width(), 1), std::max(m_uiTexture->Height(), 1));

    // Loads come last: the scripts hear of them, and may destroy the widget.
    SetupMaterial(kMaskTexture);
    std::shared_ptr<UIAtlas> atlas = VUIManager::LoadAtlas(kUIAtlas);
    m_playerSprite->SetAtlas(std::move(atlas));
    SetPlayerSprite(kPlayerSprite);
}

void VUISmallMap::CreatePanel(int width, int height) {
    m_mainPanel = &SceneObject::Create("SmallMap");
    m_mainPanel->KeepAcrossLevels();
    m_mainPanel->Add<UIPanel>();
    // The camera must exist before the render texture, which is set as its target as soon as it is
    // made.
    CreateCamera(static_cast<float>(width) / static_cast<float>(height));
    CreateRenderTexture(width, height, true);
    CreateSprites();
    m_mainPanel->SetLocalPosition(kHidingPlace);
    Util::SetObjectLayer(*m_mainPanel, HLayerMask::UI);
}

void VUISmallMap::CreateCamera(float aspect) {
    m_camera = &PrivateCamera::CreateForInterface("UISmallMapCamera", *m_mainPanel);
    Camera& camera = m_camera->GetCamera();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(kCameraSize);
    // Negative because ToMap puts the camera at depth 0, in the plane of the sprites, which a near
    // plane in front of it would cut away.
    camera.SetNearClip(kCameraNearClip);
    // The height seen is fixed at 180 units and the width follows: a widget of 300 by 150 sees 360
    // by 180.
    camera.SetAspect(aspect);
}

void VUISmallMap::CreateSprites() {
    m_mapSpriteback = &UITools::AddWidget<UISprite>(m_mainPanel.Get(), "mapback");
    m_mapSprite = &UITools::AddWidget<UISprite>(m_mainPanel.Get(), "map");
    // A child of the map sprite, as the icons are, so that places from ToMap count from the map's
    // own origin.
    m_playerSprite = &UITools::AddWidget<UISprite>(&m_mapSprite->Owner(), "player");
    m_playerSprite->SetDepth(kPlayerDepth);
}

void VUISmallMap::SetupMainTexture() {
    // Even without a mask, or the camera would draw over the screen.
    m_camera->SetTargetTexture(m_rt);
    // Until there is a material, the widget's texture is not given the film.
    if (m_uiTextureMaterial) {
        m_uiTextureMaterial->SetMainTexture(m_rt);
        m_uiTexture->SetMainTexture(m_rt);
    }
}

void VUISmallMap::ReleaseRenderTexture() {
    if (m_rt) {
        // The member is emptied along with the release, so a second call does not give the same
        // texture back twice.
        RenderTexture::ReleaseTemporary(std::exchange(m_rt, nullptr));
    }
}

void VUISmallMap::SetMapImage(std::shared_ptr<UIAtlas> atlas, std::string_view spriteName,
                              Vector2 worldSize) {
    // Read before the atlas is moved away on the next line.
    const Vector2 size = atlas->Surface().TextureSize();
    m_mapSprite->SetAtlas(std::move(atlas));
    m_mapSprite->SetSpriteName(spriteName);
    m_mapSprite->SetSize(Math::ToInt(size.x), Math::ToInt(size.y));
    MapTools::Turn(m_camera->Owner(), mapEuler);

    _textureSize = m_mapSprite->LocalSize();
    // A texture of 1024 by 512 over a world of 2048 by 1024 gives a scale of 0.5 both ways. A
    // width of 0 means one to one across, and y keeps its former scale.
    if (worldSize.x != 0) {
        _scale = MapTools::Rescale(_scale, _textureSize, worldSize);
    } else {
        _scale.x = 1;
    }
}

void VUISmallMap::SetBackground() {
    m_mapSpriteback->SetAtlas(m_uiAtlas);
    m_mapSpriteback->SetSpriteName(kBackgroundSprite);
    m_mapSpriteback->SetSize(kBackgroundSize, kBackgroundSize);
    if (m_mapSprite) {
        m_mapSpriteback->SetDepth(m_mapSprite->Depth() - kBackgroundDepthBelowMap);
    }
}

void VUISmallMap::SetPlayerSprite(std::string_view name) {
    m_playerSprite->SetSpriteName(name);
    // Fits the size to the new sprite, so it has to follow the change of name.
    m_playerSprite->MakePixelPerfect();
}

UISprite* VUISmallMap::GetPoolSprite(std::string_view name) {
    const auto found = m_sprites.find(name);
    if (found == m_sprites.end()) {
        return nullptr;
    }
    UISprite* sprite = nullptr;
    // The pop runs after the body even when a sprite was found, so that one leaves the pool too.
    // References whose sprite is gone are dropped on the way.
    for (Sprites& pool = found->second; sprite == nullptr && !pool.empty(); pool.pop_back()) {
        sprite = pool.back().Get();
    }
    if (sprite == nullptr) {
        sprite = &UITools::AddChild(&m_mapSprite->Owner(), name).Add<UISprite>();
        sprite->SetSpriteName(name);
        sprite->SetDepth(kIconDepth);
    }
    // Tested at every taking, not just for new sprites, since one may have been made before
    // m_uiAtlas was loaded.
    if (!sprite->Atlas()) {
        sprite->SetAtlas(m_uiAtlas);
        sprite->MakePixelPerfect();
    }
    return sprite;
}

Vector3 VUISmallMap::ToMap(Vector2 point) const {
    // The bias is added in world units, before scaling, and half the texture is taken off because
    // the map's origin is its centre. With a bias of 10, a scale of 0.5 and a texture of 1000 by
    // 1000, (400, 590) becomes (200, 300) and then (-300, -200).
    return {Vector2(point.x, point.y + MapBias) * _scale - _textureSize / 2.0f, 0};
}

} // namespace Vesk
