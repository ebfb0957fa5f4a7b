#pragma once

#include <string_view>

namespace Vesk {

class LuaCamera;
class LuaRenderTexture;
class SceneObject;

// For widgets that show what a camera of their own sees.
namespace PrivateCamera {

// A new child of the parent, at its origin, that clears to transparent.
LuaCamera& Create(std::string_view name, SceneObject& parent, float farPlane);
// One that sees only the interface, a short way ahead.
LuaCamera& CreateForInterface(std::string_view name, SceneObject& parent);
LuaRenderTexture& CreateTarget(int width, int height);

} // namespace PrivateCamera

} // namespace Vesk
