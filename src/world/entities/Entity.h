#pragma once

#include "host/binding/LuaObject.h"
#include "platform/render/RenderListeners.h"
#include "resources/pools/EntityRes.h"
#include "world/entities/EntityType.h"

namespace Vesk {

class AudioObject;
class Collider;
class Highlighter;

// A world object that the scene keeps under an id and the scripts can see: its kind, size and
// visibility, the effects and sounds played on it, and its looks. Characters are Actors.
class Entity : public LuaObject, public VisibilityListener {
public:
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

    // The name tables of its model, if that has any.
    EntityRes* GetEntityRes() const { return pEntityRes.Get(); }
    void SetEntityRes(EntityResRef resources) { pEntityRes = std::move(resources); }

    // Gives the sound only when it is one of the model's own.
    AudioObject* PlaySound(std::string_view name, float fDelay);

    // A flight's component calls these; each runs its callback at most once.
    void PlayDrawFlyActionEnd();
    void PlayTraceActionEnd();
    void PlayTraceActionStart(Vector3 endPos);

    // EntityLooks.cpp. A component that carries a look is added on first use.

    bool AppendHighLightingFunc();
    // Opaque black stands for the entity's own highlight colour. Does nothing while one is on.
    void DoHighLightEffect(Color color);
    void CloseHighLightingFunc();
    void DelHighLightingFunc();
    void DoShatterEffect();
    // Takes a part's name, a property, a kind and a value from index 3 on.
    virtual void ChangeMaterialProperty(ILuaState& lua);

    void MouseDown() override;

    // The script's functions for a flight; whoever starts one sets them.
    LuaCallback _pfnDrawMoveEnd;
    LuaCallback _pfnTraceEnd;
    LuaCallback _pfnTraceStart;

protected:
    void OnStart() override;
    void OnMouseHover(bool bHover) override;

    // The part of SetVisible that every kind of entity shares.
    void StoreVisible(bool visible);

private:
    static void BindKeys(LuaBinding<Entity>& bind);

    Highlighter& Outline();

    int _dwID = 0;
    bool _bVisible = true;
    float m_height = 0;
    float m_Radius = 0.3f;
    EntityType _entityType = EntityType::Entity;
    bool m_bCacheable = false;
    Ref<Highlighter> _highlightObj;
    Color _highlightColor = Color::kBlack;
    bool _bIsHighLighting = false;
    EntityResRef pEntityRes;
};

} // namespace Vesk
