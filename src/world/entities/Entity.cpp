/*
 * Gives scripts and the scene one object to place, turn, scale, show, hide and pick. Visibility
 * goes through StoreVisible, which carries the renderers, the head panel and the shadow along, and
 * size is read from the box collider into stored numbers. Input comes in through MouseDown and
 * OnMouseHover and is passed on to the scene. Per frame, only the marker at the feet is moved;
 * flights report back through callbacks that are emptied as they run.
 */
#include "world/entities/Entity.h"

#include "camera/controllers/ThirdCamera.h"
#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "host/tables/Util.h"
#include "hud/panels/ObjectPanel.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/Highlighter.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "ui/framework/VUIManager.h"
#include "world/scene/Scene.h"

namespace Vesk {
namespace {

constexpr std::string_view kAttackCursor = "tsd_1116_zjm";
constexpr std::string_view kTalkCursor = "tsd_1117_zjm";

// Scripts rely on this: the result is the last argument, whatever that is.
int Lua_SetID(Entity& self, int id, ILuaState&) {
    self.SetID(id);
    return 1;
}

} // namespace

VESK_LUA_COMPONENT(Entity, LuaObject);

void Entity::Describe(Fields<Entity>& fields) {
    fields.Method("CameraLook", &Entity::CameraLook);
    fields.Method("PlayDrawFlyActionEnd", &Entity::PlayDrawFlyActionEnd);
    fields.Method("PlayTraceActionEnd", &Entity::PlayTraceActionEnd);
}

void Entity::Bind(LuaBinding<Entity>& bind) {
    bind.LuaName("__Entity");
    bind.Method("GetID", &Entity::GetID);
    bind.Method("SetID", Lua_SetID);
    // The y that a script gives is ignored: SetPosition takes the height from the ground.
    bind.Method("SetPosition", [](Entity& self, Xyz to) { self.SetPosition(to.x, to.z); });
    bind.Method("GetPosition", [](Entity& self) { return Xyz(self.GetPosition()); });
    bind.Method("PlaySoundI", [](Entity& self, std::string_view name, std::optional<float> delay) {
        self.PlaySound(name, delay.value_or(0));
    });
    bind.Method("SetDirection", &Entity::SetDirection);
    bind.Method("GetDirection", &Entity::GetDirection);
    bind.Method("GetEntityType", &Entity::GetEntityType);
    bind.Method("SetEntityType", &Entity::SetEntityType);
    // Without a type the panel is asked for with -1.
    bind.Method("CreatePanel", [](Entity& self, std::optional<int> type) {
        return &self.CreatePanel(type.value_or(-1));
    });
    BindKeys(bind);
    BindEffects(bind);
    bind.ReleaseOnUnbind(&Entity::_pfnDrawMoveEnd);
    bind.ReleaseOnUnbind(&Entity::_pfnTraceEnd);
    bind.ReleaseOnUnbind(&Entity::_pfnTraceStart);
}

void Entity::BindKeys(LuaBinding<Entity>& bind) {
    bind.Property("id", &Entity::_dwID);
    bind.Property("visible", &Entity::Visible, &Entity::SetVisible);
    bind.Property("direction", &Entity::GetDirection, &Entity::SetDirection);
    bind.Property("type", &Entity::_entityType);
    // One axis is enough, since SetLocalScale gives all three the same value.
    bind.Read("scale", [](Entity& self) { return self.Owner().LocalScale().x; });
    bind.Write("scale", &Entity::SetLocalScale);
    // Scripts can only read height and radius, because RecomputeHeight overwrites them from the
    // box.
    bind.Read("height", &Entity::m_height);
    bind.Read("radius", &Entity::m_Radius);
    bind.Read("highlightcolor", &Entity::_highlightColor);
    // Anything that does not give a colour is logged, and the old colour stays.
    bind.Write("highlightcolor", [](Entity& self, std::optional<Color> color) {
        if (color) {
            self._highlightColor = *color;
        } else {
            Game::LogWarn("Entity hightlightcolor attribute parm table excepted.");
        }
    });
}

void Entity::SetVisible(bool visible) {
    StoreVisible(visible);
    // Switches the box together with the picture, so that a hidden entity does not keep an active
    // box. Colliders of other kinds are left as they are.
    if (auto* box = Cast<BoxCollider>(GetCollider())) {
        box->SetEnabled(visible);
    }
}

void Entity::StoreVisible(bool visible) {
    // The walk through the whole tree is made only on a change. A renderer added while the entity
    // is hidden is therefore not switched off until the next change. Panel and shadow below are
    // set on each call, changed or not.
    if (visible != _bVisible) {
        for (MeshRenderer* renderer : Owner().GetAllInTree<MeshRenderer>()) {
            renderer->SetEnabled(visible);
        }
    }
    _bVisible = visible;
    SetPanelVisible(visible);
    SwitchShadow(visible);
}

void Entity::SetLayer(int dwLayer) {
    // Moves only the objects that carry a mesh renderer; others in the tree keep their layer.
    for (MeshRenderer* renderer : Owner().GetAllInTree<MeshRenderer>()) {
        renderer->Owner().SetLayer(dwLayer);
    }
}

Vector3 Entity::GetPosition() const {
    return Owner().Position();
}

void Entity::SetPosition(float x, float z) {
    if (const std::optional<float> ground = Util::QueryHeight(x, z)) {
        Owner().SetLocalPosition({x, *ground, z});
    }
}

float Entity::GetDirection() const {
    return Owner().Euler().y;
}

void Entity::SetDirection(float fDir) {
    // The other two angles become 0, so any tilt is lost.
    Owner().SetEuler({0, fDir, 0});
}

void Entity::SetLocalScale(float fScale) {
    Owner().SetLocalScale(Vector3(fScale));
    RecomputeHeight();
}

void Entity::RecomputeHeight() {
    // Takes the box to stand on the entity's origin, so its top is at twice the height of its
    // centre: a centre at 0.9 gives a height of 1.8. The radius is half the depth, 0.3 for a depth
    // of 0.6. Without a box the former values stay.
    if (const auto* box = Owner().Get<BoxCollider>()) {
        m_height = 2 * box->Center().y;
        m_Radius = box->Size().z / 2;
    }
}

Collider* Entity::GetCollider() const {
    return Owner().Get<Collider>();
}

void Entity::CameraLook() {
    const Camera* camera = Camera::Main();
    if (auto* follower = camera != nullptr ? camera->Owner().Get<ThirdCamera>() : nullptr) {
        follower->SetMainPlayer(&Owner());
    }
}

// Each is taken first: the script may start the next flight from its callback.
void Entity::PlayDrawFlyActionEnd() {
    _pfnDrawMoveEnd.Take().Call();
}

void Entity::PlayTraceActionEnd() {
    _pfnTraceEnd.Take().Call();
}

void Entity::PlayTraceActionStart(Vector3 endPos) {
    _pfnTraceStart.Take().Call(Xyz(endPos));
}

void Entity::MouseDown() {
    LuaObject::MouseDown();
    // Asked after the base handler, so that a change made there counts.
    if (IsAlive()) {
        Scene::Main().OnPickEntity(*this);
    }
}

// The UI wins over the world: with the mouse on it, the outline goes off and the default cursor
// returns, even while the entity is hovered.
void Entity::OnMouseHover(bool bHover) {
    const bool overUI = Util::IsMouseOnUI();
    if (overUI && _highlightObj) {
        _highlightObj->SwitchOff();
    }
    if (overUI || !bHover) {
        VUIManager::SetDefaultCursor();
        return;
    }
    Scene::Main().OnHoverEntity(*this);
    // Other kinds leave the cursor as it is.
    if (_entityType == EntityType::Monster) {
        VUIManager::SetCursor(kAttackCursor);
    } else if (_entityType == EntityType::Npc) {
        VUIManager::SetCursor(kTalkCursor);
    }
}

void Entity::OnStart() {
    // Until this runs, the height is 0 and the radius 0.3, unless the scale was set earlier.
    RecomputeHeight();
}

void Entity::OnAfterFrame() {
    MoveFootDir();
}

void Entity::OnDestroy() {
    // The marker is not among the entity's named effects, so ClearEffect in PreDestroy does not
    // reach it and it is hidden here.
    HideEffectDir();
    DestroyPanel();
    LuaObject::OnDestroy();
}

} // namespace Vesk
