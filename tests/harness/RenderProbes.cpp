#include "harness/TestTable.h"

#include "platform/app/Application.h"
#include "platform/base/Files.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/effects/Highlighter.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/render/text/DynamicFont.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/widgets/text/TextLayout.h"
#include "platform/widgets/text/UILabel.h"

// Lets scripts look at what was drawn.
namespace Vesk::Testing {
namespace {

// The screen camera that draws last among those that see the object's layer.
const Camera& ViewerOf(const SceneObject& object) {
    const Camera* viewer = nullptr;
    for (const Camera* camera : Camera::All()) {
        if (camera->SeesLayer(object.Layer()) && !camera->TargetTexture() &&
            (viewer == nullptr || camera->Depth() >= viewer->Depth())) {
            viewer = camera;
        }
    }
    return Require(viewer);
}

Vector2 OnScreen(const SceneObject& object, Vector3 local) {
    return Vector2(ViewerOf(object).WorldToScreenPoint(object.PointToWorld(local)));
}

std::tuple<float, float> Lua_ToScreen(ILuaState& lua) {
    const SceneObject& object = ObjectArgument(lua, kFirstArgument);
    const Vector3 point = ViewerOf(object).WorldToScreenPoint(object.Position());
    return {point.x, point.y};
}

// The width and height in pixels of the box that a pointer hits on the object.
std::tuple<float, float> Lua_TargetSize(ILuaState& lua) {
    const SceneObject& object = ObjectArgument(lua, kFirstArgument);
    const auto& box = Require(object.Get<BoxCollider>());
    const Vector3 half = box.Size() / 2.0f;
    const Vector2 low = OnScreen(object, box.Center() - half);
    const Vector2 high = OnScreen(object, box.Center() + half);
    return {std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

// The height in pixels of a capital of the label's text as it is printed, shrunk or not.
float CapPixels(const UILabel& label) {
    constexpr char32_t kCapital = 'H';
    constexpr float kBitmapCapShare = 0.7f;
    const TextSettings settings = label.Settings();
    const float size = static_cast<float>(label.Layout().LineHeight()) - settings.spacing.y;
    float share = kBitmapCapShare;
    if (settings.dynamicFont != nullptr) {
        constexpr int kProbeSize = DynamicFont::kMaxRenderSize;
        const Glyph glyph = settings.dynamicFont->Render(kCapital, kProbeSize, settings.style);
        share = static_cast<float>(glyph.height) / kProbeSize;
    }
    const SceneObject& object = label.Owner();
    return Math::Length(OnScreen(object, {0, size * share, 0}) - OnScreen(object, Math::kZero));
}

float Lua_CapHeight(ILuaState& lua) {
    return CapPixels(Require(ObjectArgument(lua, kFirstArgument).Get<UILabel>()));
}

// Every text that shows in the object's tree, as {text, cap}, with the cap in pixels.
int Lua_Texts(ILuaState& lua) {
    lua.NewTable();
    int count = 0;
    ObjectArgument(lua, kFirstArgument)
        .ForEachInTree(
            [&](SceneObject& object) {
                const auto* label = object.Get<UILabel>();
                if (label == nullptr || !label->IsVisible() || label->Text().empty()) {
                    return;
                }
                lua.NewTable();
                lua.Put("text", label->Text());
                lua.Put("cap", CapPixels(*label));
                lua.RawSetI(-2, ++count);
            },
            Search::ActiveOnly);
    return 1;
}

// The colour in which the object is outlined now, or nil.
std::optional<Color> Lua_Outline(ILuaState& lua) {
    const auto* outline = ObjectArgument(lua, kFirstArgument).Get<Highlighter>();
    if (outline == nullptr || !outline->IsEnabled()) {
        return std::nullopt;
    }
    return outline->CurrentColor();
}

// The alpha of the colour that the object's renderer draws in now: below 1 while it is see-through.
float Lua_Opacity(ILuaState& lua) {
    const auto& renderer = Require(ObjectArgument(lua, kFirstArgument).Get<Renderer>());
    const auto& material = Require(renderer.SharedMaterial().get());
    return material.HasProperty(PropertyId::MainColor()) ? material.MainColor().a : 1.0f;
}

const TestTable::Extension kProbes([](LuaBinding<TestTable>& bind) {
    bind.Method("Pixel", [](double x, double y) {
        return Graphics::ReadScreenPixel(Math::FloorToInt(x), Math::FloorToInt(y));
    });
    bind.Method("SetDrawing", [](bool drawing) { Application::Current().SetDrawing(drawing); });
    bind.Method("DrawCalls", [] { return Graphics::Statistics().drawCalls; });
    bind.Method("TemporaryTextures", RenderTexture::TemporaryCount);
    bind.Method("Screenshot", [](std::string_view file) {
        Files::Write(file, Graphics::ReadScreen().EncodePng());
    });
    bind.Method("ToScreen", Lua_ToScreen);
    bind.Method("TargetSize", Lua_TargetSize);
    bind.Method("CapHeight", Lua_CapHeight);
    bind.Method("Texts", Lua_Texts);
    bind.Method("Outline", Lua_Outline);
    bind.Method("Opacity", Lua_Opacity);
});

} // namespace
} // namespace Vesk::Testing
