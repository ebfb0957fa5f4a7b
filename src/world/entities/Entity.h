#pragma once

#include "host/binding/LuaObject.h"
#include "platform/render/RenderListeners.h"
#include "resources/pools/EntityRes.h"
#include "world/entities/EntityType.h"

#include <map>
#include <string>

namespace Vesk {

class ActorEffect;
class AudioObject;
class Collider;
class Highlighter;
class ObjectPanel;

// A world object that the scene keeps under an id and the scripts can see: its kind, size and
// visibility, the effects and sounds played on it, and its looks. Characters are Actors.
class Entity : public LuaObject, public VisibilityListener {
public:
    using Effects = std::map<std::string, Ref<ActorEffect>, std::less<>>;

    static void Describe(Fields<Entity>& fields);
    static void Bind(LuaBinding<Entity>& bind);

    int GetID() const { return _dwID; }
    // The scene keeps the entity under the id that it had when it was added.
    void SetID(int dwID) { _dwID = dwID; }
    EntityType GetEntityType() const { return _entityType; }
    void SetEntityType(EntityType type) { _entityType = type; }
    // Whether the scene parks it for later when it is removed, instead of destroying it.
    bool Cacheable() const { return m_bCacheable; }
    void SetCacheable(bool cacheable) { m_bCacheable = cacheable; }

    bool Visible() const { return _bVisible; }
    virtual void SetVisible(bool visible);
    // For the objects that draw a mesh.
    virtual void SetLayer(int dwLayer);

    Vector3 GetPosition() const;
    // Puts it on the ground there. Where there is none, it stays put.
    void SetPosition(float x, float z);
    // The world yaw in degrees.
    float GetDirection() const;
    void SetDirection(float fDir);
    void SetLocalScale(float fScale);

    // In the units of its box collider.
    float Height() const { return m_height; }
    float Radius() const { return m_Radius; }
    void RecomputeHeight();
    Collider* GetCollider() const;

    // Has the main camera's ThirdCamera, if there is one, follow this entity.
    void CameraLook();

    // The name tables of its model, if that has any.
    EntityRes* GetEntityRes() const { return pEntityRes.Get(); }
    void SetEntityRes(EntityResRef resources) { pEntityRes = std::move(resources); }

    // Gives the sound only when it is one of the model's own.
    AudioObject* PlaySound(std::string_view name, float fDelay);

    // A flight's component calls these; each runs its callback at most once.
    void PlayDrawFlyActionEnd();
    void PlayTraceActionEnd();
    void PlayTraceActionStart(Vector3 endPos);

    // EntityEffects.cpp. Effects are named by the file names of their paths.

    // Replays the entity's effect of that name, or attaches a new one; or plays a world effect.
    virtual void PlayEffect(std::string_view name, float fDelay, bool bWorldPos, float fExistTime,
                            float fDistance);
    // That far ahead. It is not the entity's, and goes back to the pools by itself.
    virtual void PlayWorldEffect(std::string_view name, float fDelay, float fExistTime,
                                 float fDistance);
    ActorEffect* GetEffect(std::string_view name) const;
    const Effects& GetEffects() const { return _effects; }
    // Does nothing when the name is taken.
    void AddEffct(std::string_view strPath, ActorEffect& effect);
    // Stops those whose object's name holds the text, and keeps them for a replay.
    void StopAllEffects(std::string_view typeName);
    // These give one effect, or all, back to the pools.
    void StopEffect(std::string_view name);
    void ClearEffect();

    // The marker at its feet that points somewhere. The first path holds; false without a marker.
    bool PlayFootDir(std::string_view name, float delay);
    void ShowEffectDir(Vector3 point);
    void HideEffectDir();

    // EntityLooks.cpp. A component that carries a look is added on first use.

    bool AppendHighLightingFunc();
    // Opaque black stands for the entity's own highlight colour. Does nothing while one is on.
    void DoHighLightEffect(Color color);
    void CloseHighLightingFunc();
    void DelHighLightingFunc();
    void DoFlashWhiteEffect(Color color, float time, float delay, std::string_view shader,
                            float power);
    void StopFlashWhite();
    void AttachShadow();
    void DetachShadow();
    void SwitchShadow(bool bOpen);
    // Keeps the entity in sight behind scenery.
    void AddOccludeViewer(int effectType, float ratio, Color color, std::string_view shaderName);
    void RefreshOccluderShader();
    void DoLightning(SceneObject& target, float fTime, float delay);
    void DoFadeOutEffect(float fSpeed, float fDelay);
    void DoShatterEffect();
    // Takes a part's name, a property, a kind and a value from index 3 on.
    virtual void ChangeMaterialProperty(ILuaState& lua);

    // EntityHeadPanel.cpp

    // The type is an enumHeadPanelType. It keeps its first panel, whatever type is asked for later.
    ObjectPanel& CreatePanel(int type);
    ObjectPanel* GetUIPanel() const;
    void SetUIPanelOnDefaultState();

    void MouseDown() override;
    void PreDestroy() override { ClearEffect(); }

    // The script's functions for a flight; whoever starts one sets them.
    LuaCallback _pfnDrawMoveEnd;
    LuaCallback _pfnTraceEnd;
    LuaCallback _pfnTraceStart;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnAfterFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFocus(bool /*focused*/) override { HideEffectDir(); }
    void OnPause(bool /*paused*/) override { HideEffectDir(); }
    void OnBecameInvisible() override { HideEffectDir(); }
    void OnMouseHover(bool bHover) override;

    // The part of SetVisible that every kind of entity shares.
    void StoreVisible(bool visible);

private:
    static void BindKeys(LuaBinding<Entity>& bind);
    static void BindEffects(LuaBinding<Entity>& bind);

    void MoveFootDir();
    Highlighter& Outline();
    void SetPanelVisible(bool visible);
    void DestroyPanel();

    int _dwID = 0;
    bool _bVisible = true;
    float m_height = 0;
    float m_Radius = 0.3f;
    EntityType _entityType = EntityType::Entity;
    bool m_bCacheable = false;
    Effects _effects;
    Ref<ActorEffect> footDirEffect;
    Ref<Highlighter> _highlightObj;
    Color _highlightColor = Color::kBlack;
    bool _bIsHighLighting = false;
    EntityResRef pEntityRes;
    Ref<ObjectPanel> _uiPanel;
};

} // namespace Vesk
