/*
 * Registers the names by which scripts drive the game camera and adapts their arguments: absent
 * options get defaults, and tables are read from the Lua stack. Bind registers methods, then the
 * keys that belong to the camera, then those that reach into its orbit. Some keys run a setter
 * while others write a field directly, so the same value can take two paths. Flush may also leave
 * two script functions in the camera, which the tween's start and completion later take out and
 * call.
 */
#include "camera/game/LuaGameCamera.h"

#include "actors/tweens/LuaItween.h"
#include "camera/LuaMeshImage.h"
#include "host/binding/LuaBinding.h"
#include "platform/render/effects/ColorCurvesEffect.h"
#include "platform/render/effects/OverlayEffect.h"

// What scripts see of the game camera.
namespace Vesk {
namespace {

// Null stays null, so LookTarget and the target key can be given no object.
SceneObject* OwnerOf(const LuaObject* object) {
    return object != nullptr ? &object->Owner() : nullptr;
}

// Throws unless there is an object, and it has a LuaObject.
LuaObject* BoundObjectOn(SceneObject* object) {
    LuaObject& bound = Require(Require(object).Get<LuaObject>());
    // The parent and ml_target keys both come through here, so each read of either calls RefLua
    // once; the target key does not.
    bound.RefLua();
    return &bound;
}

// Looked up on each access, so the saturation key throws when the camera's own object has no such
// effect.
ColorCurvesEffect& CurvesOf(const LuaGameCamera& camera) {
    return Require(camera.Owner().Get<ColorCurvesEffect>());
}

Vector3 Lua_virtualPos(int dis, int lr, int ud) {
    return LuaGameCamera::virtualPos(static_cast<float>(dis), static_cast<float>(lr),
                                     static_cast<float>(ud));
}

void Lua_ResetParam(LuaGameCamera& self, LuaObject* target) {
    if (target != nullptr) {
        self.ResetParam(target->Owner());
    } else {
        Log::Warning("LuaGameCamera ResetParam param1 is not luaObject....");
    }
}

// Without a vector the old offset stays and only a warning is logged.
void WriteOffset(LuaGameCamera& self, std::optional<Vector3> offset) {
    if (offset) {
        self.SetOffset(*offset);
    } else {
        Log::Warning("LuaGameCamera set offset attribute parm table excepted.");
    }
}

} // namespace

void LuaGameCamera::Bind(LuaBinding<LuaGameCamera>& bind) {
    bind.LuaName("__NativeGameCamera");
    BindMethods(bind);
    BindObjectKeys(bind);
    BindOrbitKeys(bind);
    // A tween that never starts or completes leaves its function in these fields, so unbinding has
    // to release both.
    bind.ReleaseOnUnbind(&LuaGameCamera::_pfnMoveStart);
    bind.ReleaseOnUnbind(&LuaGameCamera::_pfnMoveComplete);
}

void LuaGameCamera::BindMethods(LuaBinding<LuaGameCamera>& bind) {
    using Self = LuaGameCamera;
    bind.Method("SetLRAngle", &Self::SetLRAngle);
    bind.Method("SetUDAngle", &Self::SetUDAngle);
    bind.Method("LookTarget", [](Self& self, LuaObject* target, std::optional<bool> smooth) {
        self.LookTarget(OwnerOf(target), smooth.value_or(false));
    });
    bind.Ignored("SavePoint"); // BackPoint returns to the orbit, never to a saved point
    bind.Method("BackPoint", [](Self& self, std::optional<bool> smooth) {
        self.BackPoint(smooth.value_or(false));
    });
    bind.Method("Flush", &Self::Lua_Flush);
    bind.Method("SetOffSet", [](Self& self, Xyz offset) { self.SetOffset(offset); });
    bind.Method("virtualPos", &Lua_virtualPos);
    bind.Method("UseParam", &Self::Lua_UseParam);
    bind.Method("StopTween", &Self::StopTween);
    bind.Method("SeparateParent", &Self::SeparateParent);
    bind.Method("CombineParent", &Self::CombineParent);
    bind.Method("ResetParam", &Lua_ResetParam);
    // Without a delay the shake is due at once, and DoShake starts no routine.
    bind.Method("DoShake",
                [](Self& self, float intensity, float seconds, std::optional<float> delay) {
                    self.DoShake(intensity, seconds, delay.value_or(0));
                });
    bind.Method("GetMeshImage", [](Self& self) { return self.Owner().GetInTree<LuaMeshImage>(); });
    bind.Ignored("EnableCloseup");
    bind.Method("MaskCamera", &Self::Lua_MaskCamera);
}

void LuaGameCamera::BindObjectKeys(LuaBinding<LuaGameCamera>& bind) {
    using Self = LuaGameCamera;
    bind.Property("type", &Self::Type, &Self::SetType);
    // Converted to an integer on reading, so a fractional depth does not come back unchanged.
    bind.Read("depth", [](Self& self) { return Math::ToInt(self.GetCamera().Depth()); });
    bind.Write("depth", &Self::SetDepth);
    bind.Read("parent", [](Self& self) { return BoundObjectOn(self.Owner().Parent()); });
    bind.Read("ml_target", [](Self& self) { return BoundObjectOn(self.ProxyParent()); });
    // A missing target, or one without a LuaObject, reads as null here, where parent and ml_target
    // would throw.
    bind.Read("target",
              [](Self& self) { return self.m_Target ? self.m_Target->Get<LuaObject>() : nullptr; });
    // Assigns the field alone; neither LookTarget nor calculatePos runs.
    bind.Write("target", [](Self& self, LuaObject* target) { self.m_Target = OwnerOf(target); });

    bind.Read("saturation", [](Self& self) { return CurvesOf(self).Saturation(); });
    bind.Write("saturation", [](Self& self, float value) { CurvesOf(self).SetSaturation(value); });
    bind.Write("middleGrey", [](Self&) {});
    bind.Write("enableGrey", [](Self& self, bool enabled) {
        Require(self.Owner().Get<OverlayEffect>()).SetEnabled(enabled);
    });
    bind.Read("bDoMove", [](Self& self) { return self.m_moveParam.bDoMove; });
    // Changes the flag alone and keeps the height from DoMove, whereas BackPoint resets the whole
    // struct.
    bind.Write("bDoMove", [](Self& self, bool moving) { self.m_moveParam.bDoMove = moving; });
    // Fog belongs to the current render settings and not to a camera, so these accessors take no
    // self.
    bind.Read("bFog", [] { return RenderSettings::Current().fog; });
    bind.Write("bFog", [](bool fog) { RenderSettings::Current().fog = fog; });
}

void LuaGameCamera::BindOrbitKeys(LuaBinding<LuaGameCamera>& bind) {
    // A locator leads from the bound object to the part that holds a field. They build on each
    // other: offsetX goes from the camera to m_normalInfo, to offSet, to x.
    struct LocateOrbit {
        normalInfo& operator()(Object* self) const {
            return LocateSelf<LuaGameCamera>()(self).m_normalInfo;
        }
    };
    struct LocateOffset {
        Vector3& operator()(Object* self) const { return LocateOrbit()(self).offSet; }
    };

    auto orbit = bind.On<normalInfo, LocateOrbit>();
    // These bind the fields themselves, so assigning LRAngle does not pass through SetLRAngle as
    // the method and UseParam do.
    orbit.Property("distance", &normalInfo::distance);
    orbit.Property("LRAngle", &normalInfo::rotationLR);
    orbit.Property("UDAngle", &normalInfo::rotationUD);
    // Writing the whole offset goes through SetOffset, while the single axes below write into the
    // vector.
    bind.Property("offset", &LuaGameCamera::Offset, &WriteOffset);

    auto offset = bind.On<Vector3, LocateOffset>();
    offset.Property("offsetX", &Vector3::x);
    offset.Property("offsetY", &Vector3::y);
    offset.Property("offsetZ", &Vector3::z);
}

// The table is taken before calculatePos, so that its settings are already in m_paramTab when the
// position is worked out. Without a table m_paramTab stays as it is.
void LuaGameCamera::Lua_Flush(ILuaState& lua, std::optional<bool> smooth) {
    constexpr int kTweenTable = kFirstArgument + 1;
    if (lua.IsTable(kTweenTable)) {
        TakeTweenTable(lua, kTweenTable);
    }
    calculatePos(smooth.value_or(false));
}

// The tween is on the camera's object, but may outlast this component.
void LuaGameCamera::TakeTweenTable(ILuaState& lua, int index) {
    // Hence a Ref, tested inside each closure, and not a captured this pointer.
    const Ref<LuaGameCamera> self = this;
    LuaObjWithCallFun functions;
    m_paramTab = LuaItween::ItweenParamHasHTable(lua, index, functions);
    if (functions.dwStartFun) {
        // The function is kept in the camera and not in the closure, which lets unbinding release
        // it.
        _pfnMoveStart = functions.dwStartFun.Take();
        m_paramTab->onStart = [self] {
            if (self) {
                // The function is moved out before it is called, so a script that flushes again
                // from inside it can store a new one.
                self->_pfnMoveStart.Take().Call();
            }
        };
    }
    if (functions.dwConpleteFun) {
        _pfnMoveComplete = functions.dwConpleteFun.Take();
        m_paramTab->onComplete = [self] {
            if (self) {
                // Clearing has to come before the callback, or it would wipe the tween settings
                // that the callback makes by calling Flush.
                self->ClearParam();
                self->_pfnMoveComplete.Take().Call();
            }
        };
    }
}

// Lua yields the pairs in no fixed order, so these setters must not rely on one another's order.
// Unknown keys are skipped.
void LuaGameCamera::Lua_UseParam(ILuaState& lua) {
    if (!lua.IsTable(kFirstArgument)) {
        Log::Warning("Lua Game Camera UseParam parm table excepted.");
        return;
    }
    lua.ForEachPair(kFirstArgument, [&] {
        const std::string_view key = lua.ToText(-2);
        if (key == "distance") {
            SetDistance(lua.ToFloat(-1));
        } else if (key == "offset") {
            SetOffset(LuaItween::GetVector3(lua, -1));
        } else if (key == "LRAngle") {
            SetLRAngle(lua.ToFloat(-1));
        } else if (key == "UDAngle") {
            SetUDAngle(lua.ToFloat(-1));
        }
    });
}

// Scripts rely on this: when the request is dropped, the running fade calls the new function.
void LuaGameCamera::Lua_MaskCamera(float seconds, bool covered, LuaCallback done) {
    // Stored first, because MaskCamera may take and call it before it returns.
    _funIdxMaskCamera = std::move(done);
    MaskCamera(seconds, covered);
}

} // namespace Vesk
