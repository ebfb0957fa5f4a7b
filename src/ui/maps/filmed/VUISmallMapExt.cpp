/*
 * Keeps the filmed minimap on the main player and fills it with icons. The view and the player's
 * sprite move each frame, while the icons are redrawn at a slower pace: they all go back to their
 * pools and are drawn anew from the scripts' points and the scene's entity table. Scripts only
 * edit the two lists, so a change to them shows at the next redraw.
 */
#include "ui/maps/filmed/VUISmallMapExt.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Clock.h"
#include "platform/widgets/sprites/UISprite.h"
#include "ui/maps/MapTools.h"
#include "ui/widgets/basic/VUILabel.h"
#include "world/entities/Entity.h"
#include "world/scene/Scene.h"

#include <algorithm>

namespace Vesk {
namespace {

constexpr float kRedrawInterval = 0.3f;

constexpr std::string_view kNpcSprite = "tsd_4_dt";
constexpr std::string_view kMonsterSprite = "tsd_6_dt";
constexpr std::string_view kOtherPlayerSprite = "tsd_10_dt";
constexpr std::string_view kBadgeSprite = "tsd_7_dt";
constexpr std::string_view kPointSprite = "tsd_9_dt";

} // namespace

VESK_LUA_COMPONENT(VUISmallMapExt, VUISmallMap);

void VUISmallMapExt::Describe(Fields<VUISmallMapExt>& fields) {
    fields.Add("lblCoord", &VUISmallMapExt::m_lblCoord);
}

void VUISmallMapExt::Bind(LuaBinding<VUISmallMapExt>& bind) {
    bind.Method("SetOtherPlayer", [](VUISmallMapExt& self, double entityId) {
        // Duplicates are kept, so an id that was set twice takes two calls of RemoveOtherPlayer to
        // lose its badges.
        self.OtherPlayer.push_back(Math::ToInt(entityId));
    });
    bind.Method("RemoveOtherPlayer", &VUISmallMapExt::Lua_RemoveOtherPlayer);
    bind.Method("RemoveAllPlayer", &VUISmallMapExt::Lua_RemoveAllPlayer);
    bind.Method("AddTrans", [](VUISmallMapExt& self, Xyz point) {
        // Cut towards zero to whole world units: x 12.7 and z -3.9 are kept as (12, -3).
        self.m_transSprite.push_back(glm::trunc(MapTools::FromAbove(point)));
    });
}

void VUISmallMapExt::Init() {
    VUISmallMap::Init();
    for (const std::string_view name :
         {kNpcSprite, kMonsterSprite, kOtherPlayerSprite, kBadgeSprite, kPointSprite}) {
        // The drawing code passes each AddSprite result to Require, so a sprite name used there
        // has to be in this list as well.
        RegistSprite(name);
    }
}

void VUISmallMapExt::OnFrame() {
    // Nothing below runs without a player, and IsMainPlayer relies on that when it uses m_pPlayer
    // unchecked.
    if (!MapTools::FindMainPlayer(m_pPlayer)) {
        return;
    }
    const Vector2 playerPoint = MapTools::FromAbove(m_pPlayer->LocalPosition());
    SetCameraPosition(playerPoint);
    SetPlayerRotation(m_pPlayer->LocalEuler().y);
    if (Clock::Time() - m_fLastUpdateTime >= kRedrawInterval) {
        // Counts from now instead of adding the interval, so a long frame is followed by one
        // redraw and not by several to catch up.
        m_fLastUpdateTime = Clock::Time();
        Redraw(playerPoint);
    }
}

void VUISmallMapExt::Lua_RemoveOtherPlayer(double entityId) {
    // Takes out the first listing only. An id that is not listed changes nothing.
    const auto found = std::ranges::find(OtherPlayer, Math::ToInt(entityId));
    if (found != OtherPlayer.end()) {
        OtherPlayer.erase(found);
    }
}

// Scripts rely on this: any other text leaves the list alone.
void VUISmallMapExt::Lua_RemoveAllPlayer(std::string_view confirmation) {
    if (confirmation == "bTrue") {
        OtherPlayer.clear();
    }
}

void VUISmallMapExt::Redraw(Vector2 playerPoint) {
    ClearSprite();
    if (m_lblCoord) {
        m_lblCoord->SetText(
            fmt::format("{0},{1}", Math::ToInt(playerPoint.x), Math::ToInt(playerPoint.y)));
    }
    for (const Vector2 point : m_transSprite) {
        Require(AddSprite(kPointSprite, point)).SetDepth(kIconDepth);
    }
    // Script points all share depth 10, and entities stack above them. If the first entity is a
    // listed player, its icon gets 11, its badge 12, and the next entity starts at 13.
    int depth = kIconDepth;
    for (const EntityTable::Entry& entry : Scene::Main().GetEntities()) {
        if (entry.entity) {
            DrawEntity(*entry.entity, depth);
        }
    }
}

void VUISmallMapExt::DrawEntity(const Entity& entity, int& depth) {
    const auto draw = [&](std::string_view sprite) {
        const Vector2 point = MapTools::FromAbove(entity.Owner().LocalPosition());
        Require(AddSprite(sprite, point)).SetDepth(++depth);
    };
    // Entities of other types get no icon, nor does the main player, who has the base class's own
    // sprite.
    const EntityType type = entity.GetEntityType();
    if (type == EntityType::Npc) {
        draw(kNpcSprite);
    } else if (type == EntityType::Monster) {
        draw(kMonsterSprite);
    } else if (type == EntityType::Player && !IsMainPlayer(entity)) {
        draw(kOtherPlayerSprite);
        for (const int listed : OtherPlayer) {
            if (listed == entity.GetID()) {
                draw(kBadgeSprite);
            }
        }
    }
}

bool VUISmallMapExt::IsMainPlayer(const Entity& entity) const {
    const auto* player = m_pPlayer->Get<Entity>();
    return player != nullptr && player->GetID() == entity.GetID();
}

} // namespace Vesk
