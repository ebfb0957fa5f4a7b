#pragma once

#include "ui/framework/VUIWidget.h"

#include <map>
#include <memory>
#include <vector>

namespace Vesk {

class LuaCamera;
class Material;
class RenderTexture;
class Shader;
class ThirdCamera;
class UIAtlas;
class UISprite;
class UITexture;

// A minimap that a private camera films from a hidden panel, far from the interface. The widget's
// texture shows the film through a mask. Points of the world are (x, z).
class VUISmallMap : public VUIWidget {
public:
    static void Describe(Fields<VUISmallMap>& fields);
    static void Bind(LuaBinding<VUISmallMap>& bind);

    // The image covers x from 0 to the width, and z from -bias over the height.
    void SetMap(std::string_view atlasName, std::string_view spriteName, float width, float height,
                float bias, float angle);
    // Whether the view turns with the game camera of this moment.
    void SetRotatCamera(bool turns);
    // Moves the view and the player's sprite.
    void SetCameraPosition(Vector2 point);
    void SetPlayerRotation(float angle);

    // Icons are pooled by sprite name, and only a registered name can be shown.
    void RegistSprite(std::string_view name);
    UISprite* AddSprite(std::string_view name, Vector2 point);
    // Hides all icons and gives them back to their pools.
    void ClearSprite();

    // These two also hand what they make to the camera and the widget's texture.
    bool SetupMaterial(std::string_view maskTexture);
    void CreateRenderTexture(int width, int height, bool createAnew);
    SceneObject* GetSmallMapRoot() const;

protected:
    // The lowest depth of an icon.
    static constexpr int kIconDepth = 10;

    void OnCreate() override;
    void OnDestroy() override;
    virtual void Init();

private:
    using Sprites = std::vector<Ref<UISprite>>;

    void CreatePanel(int width, int height);
    void CreateCamera(float aspect);
    void CreateSprites();
    void SetupMainTexture();
    void ReleaseRenderTexture();

    void SetMapImage(std::shared_ptr<UIAtlas> atlas, std::string_view spriteName,
                     Vector2 worldSize);
    void SetBackground();
    void SetPlayerSprite(std::string_view name);
    UISprite* GetPoolSprite(std::string_view name);
    Vector3 ToMap(Vector2 point) const;

    std::shared_ptr<UIAtlas> m_uiAtlas; // of the icons and the background
    std::shared_ptr<Shader> m_maskShader;

    Ref<UITexture> m_uiTexture;
    std::shared_ptr<Material> m_uiTextureMaterial;
    std::shared_ptr<RenderTexture> m_rt;
    Ref<LuaCamera> m_camera;
    Ref<ThirdCamera> m_mainCamera;

    Ref<SceneObject> m_mainPanel;
    Ref<UISprite> m_mapSprite;
    Ref<UISprite> m_mapSpriteback;
    Ref<UISprite> m_playerSprite;
    std::map<std::string, Sprites, std::less<>> m_sprites; // the idle icons
    Sprites m_activiedSprites;

    Vector2 _textureSize{100, 100};
    Vector2 _scale{1, 1}; // map units for each world unit
    float MapBias = 0;
    float mapEuler = 0;
};

} // namespace Vesk
