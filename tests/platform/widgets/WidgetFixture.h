/*
 * Prepares a small interface for tests to build on, and gives them ways to measure what is drawn.
 * SetUp starts the application, writes a picture, an atlas and a font into the test's files, loads
 * the last two and creates the panel whose owner becomes the root. The Add methods hang widgets
 * below that root or a given parent, and ExtentOf with HasEdges turns geometry into edges that a
 * test can compare.
 */
#pragma once

#include "platform/assets/Assets.h"
#include "platform/base/Screen.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/sprites/UISprite.h"
#include "platform/widgets/text/UIFont.h"
#include "platform/widgets/text/UILabel.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"
#include "support/Near.h"

namespace Vesk::Testing {

// An interface root 720 high on a screen of 1280 x 720, with a small atlas and a font over it.
template <typename Base>
class WithWidgets : public Base {
protected:
    // The files must be written before the two loads below, which read them by name. The calls go
    // through this because Base is a template parameter, so its members are not found otherwise.
    void SetUp() override {
        this->Start();
        Screen::SetResolution(1280, 720, false);
        WriteAssets();
        atlas = Assets::Load<UIAtlas>("Atlas");
        font = Assets::Load<UIFont>("Chat");
        panel = &UITools::CreateUI();
        root = &panel->Owner();
    }

    UISprite& AddSprite(std::string_view name = "white", SceneObject* parent = nullptr) {
        return UITools::AddSprite(parent ? parent : root, atlas, name);
    }

    UILabel& AddLabel(std::string_view text,
                      UILabel::Overflow overflow = UILabel::Overflow::ResizeFreely) {
        UILabel& label = UITools::AddWidget<UILabel>(root);
        label.SetFont(font);
        label.SetFontSize(20);
        label.SetOverflow(overflow);
        label.SetText(text);
        return label;
    }

    // The region is a centre and a size: {100, 60, 20, 20} spans 90 to 110 across and 50 to 70 up.
    // Zero softness keeps the clipped edge exact.
    UIPanel& AddClipper(SceneObject* parent, Vector4 region) {
        UIPanel& clipper = UITools::AddChild(parent, "Clipper").template Add<UIPanel>();
        clipper.SetClipping(UIPanel::Clipping::SoftClip);
        clipper.SetBaseClipRegion(region);
        clipper.SetClipSoftness({0, 0});
        return clipper;
    }

    std::shared_ptr<UIAtlas> atlas;
    std::shared_ptr<UIFont> font;
    UIPanel* panel = nullptr;
    SceneObject* root = nullptr;

private:
    // The picture is white, but for a red top right quarter.
    void WriteAssets() {
        Image picture(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                picture.SetPixel(x, y, x >= 32 && y >= 32 ? Color::kRed : Color::kWhite);
            }
        }
        this->files.Write("BuiltIn/Picture.png", picture.EncodePng());
        // Borders and paddings are listed left, top, right, bottom, so "frame" has 4 on its left
        // and 2 at its bottom. The run names sort differently as text and as numbers.
        this->files.Write("BuiltIn/Atlas.atlas.json", R"({"texture": "Picture", "sprites": {
            "white": {"rect": [4, 4, 20, 10]}, "red": {"rect": [40, 4, 16, 16]},
            "frame": {"rect": [4, 36, 24, 24], "border": [4, 6, 8, 2]},
            "trimmed": {"rect": [4, 4, 20, 10], "padding": [10, 0, 0, 10]},
            "run_2": {"rect": [0, 0, 2, 2]}, "run_9": {"rect": [0, 0, 9, 9]},
            "run_10": {"rect": [0, 0, 10, 10]}, "whole": {"rect": [0, 0, 64, 64]}}})");
        this->files.Write("BuiltIn/Chat.font.json",
                          R"json({"replacement": "UI/Base/Font/DefaultFont",
            "atlas": "Atlas", "symbols": {":)": "red", ":(": "missing"}})json");
    }
};

inline UIEdges ExtentOf(const UIGeometry& geometry) {
    std::vector<Vector3> points;
    for (const UIVertex& vertex : geometry) {
        points.emplace_back(vertex.position, 0);
    }
    return UIEdges::Around(Bounds::FromPoints(points));
}

// The four differences count together as one distance, which must stay below 0.01.
MATCHER_P4(HasEdges, left, bottom, right, top, "") {
    *result_listener << arg.left << ", " << arg.bottom << ", " << arg.right << ", " << arg.top;
    return glm::distance(Vector4(arg.Min(), arg.Max()), Vector4(left, bottom, right, top)) < 0.01f;
}

} // namespace Vesk::Testing
