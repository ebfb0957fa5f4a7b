/*
 * Draws simple panels, labels, buttons and pictures at the moment they are called, with no widget
 * objects behind them. Callers measure from the top left, while drawing and the pointer use the
 * bottom left, so areas pass through FromBottomLeft. All text ends up in DrawText, which refills
 * one shared mesh on each call. The only state kept between frames for input is the pressed area.
 */
#include "platform/render/gui/Gui.h"

#include "platform/base/Screen.h"
#include "platform/base/Text.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/materials/Material.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/text/DynamicFont.h"
#include "platform/render/textures/Texture.h"

namespace Vesk::Gui {
namespace {

constexpr int kTextSize = 16;
constexpr float kTitleMargin = 3;
// The y axis points up here, so -1 puts the shadow below the text.
constexpr Vector2 kShadowOffset{1, -1};
constexpr Color kPanelColor{0, 0, 0, 0.6f};
constexpr Color kButtonColor{0.25f, 0.27f, 0.32f, 0.95f};
constexpr Color kHoverColor{0.36f, 0.39f, 0.46f, 0.95f};
constexpr Color kPressedColor{0.15f, 0.16f, 0.2f, 0.95f};

// The area of the button that the pointer went down on, which is all that tells buttons apart.
std::optional<Rect> pressed;

// On a screen 600 high, an area with y 10 and height 30 ends at 40 and so gets y 560.
Rect FromBottomLeft(Rect area) {
    return {area.x, static_cast<float>(Screen::Height()) - area.YMax(), area.width, area.height};
}

DynamicFont& Font() {
    static const std::shared_ptr<DynamicFont> font = DynamicFont::Default();
    return *font;
}

// Uses the same size, style and advances as AddText, so centred text matches what is drawn.
// DecodeNext moves the offset on, which ends the loop.
float WidthOf(std::string_view text) {
    float width = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        width += Font().Advance(Text::DecodeNext(text, offset), kTextSize, FontStyle::Normal);
    }
    return width;
}

// Its texture coordinates are in texels, since the font's texture may grow meanwhile.
void AddText(Mesh& mesh, std::string_view text, Vector2 pen, Color color) {
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = Text::DecodeNext(text, offset);
        const Glyph glyph = Font().Render(character, kTextSize, FontStyle::Normal);
        // Only the drawn place is rounded; the pen keeps its fraction so that errors do not add
        // up. With an advance of 7.4 the glyphs start from 0, 7 and 15.
        const Vector2 origin = glm::round(pen) + Vector2(glyph.left, glyph.bottom);
        for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            const Vector2 reach = corner * Vector2(glyph.width, glyph.height);
            mesh.EditPositions().emplace_back(origin + reach, 0);
            mesh.EditUvs().push_back(Vector2(glyph.x, glyph.y) + reach);
            mesh.EditColors().push_back(color);
        }
        pen.x += Font().Advance(character, kTextSize, FontStyle::Normal);
    }
}

// One line, by its top left corner.
void DrawText(float left, float top, std::string_view text) {
    static Mesh mesh;
    static const std::shared_ptr<Material> material = Material::Create("Unlit/Overlay");
    const Vector2 pen(left,
                      static_cast<float>(Screen::Height()) - top - Font().Baseline(kTextSize));
    mesh.Clear();
    // The shadow goes in first so that the white text covers it.
    AddText(mesh, text, pen + kShadowOffset, Color::kBlack);
    AddText(mesh, text, pen, Color::kWhite);
    mesh.SetQuadIndices(mesh.VertexCount() / 4);

    // Fetched after AddText, because rendering glyphs may grow the texture. The scale turns texels
    // into the 0 to 1 range: texel 64 of 256 becomes 0.25.
    const std::shared_ptr<Texture> texture = Font().GetTexture();
    material->SetMainTexture(texture);
    material->SetTextureScale(PropertyId::MainTexture(),
                              1.0f / Vector2(texture->Width(), texture->Height()));
    Graphics::DrawOnScreen(mesh, *material);
}

void DrawCentered(Rect area, float top, std::string_view text) {
    DrawText(area.Center().x - WidthOf(text) / 2, top, text);
}

} // namespace

void Box(Rect area, std::string_view title) {
    Graphics::DrawOnScreen(nullptr, FromBottomLeft(area), kPanelColor);
    DrawCentered(area, area.y + kTitleMargin, title);
}

void Label(Rect area, std::string_view text) {
    DrawText(area.x, area.y, text);
}

bool Button(Rect area, std::string_view text) {
    const bool hovered = FromBottomLeft(area).Contains(Input::PointerPosition());
    if (Input::IsButtonDown(0) && hovered) {
        pressed = area;
    }
    // Read before the reset below, so the frame of the release still counts as pressed and can
    // return true. A release outside the area clears the press without a click.
    const bool isPressed = pressed == area;
    if (isPressed && !Input::IsButtonHeld(0)) {
        pressed.reset();
    }
    const Color color = isPressed ? kPressedColor : hovered ? kHoverColor : kButtonColor;
    Graphics::DrawOnScreen(nullptr, FromBottomLeft(area), color);
    DrawCentered(area, area.Center().y - kTextSize / 2.0f, text);
    return isPressed && hovered && Input::IsButtonUp(0);
}

void Picture(Rect area, std::shared_ptr<Texture> texture) {
    if (texture) {
        Graphics::DrawOnScreen(std::move(texture), FromBottomLeft(area));
    }
}

} // namespace Vesk::Gui
