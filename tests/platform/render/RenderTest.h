/*
 * Gives rendering tests a small square screen, a main camera, and helpers to fill the scene and
 * read colours back. SetUp starts the graphics and adds the camera; a test then adds shapes, calls
 * Draw or Step to render, and samples the result in view coordinates. At reads the frame that was
 * drawn last, so changes to the scene show there only after another Draw or Step.
 */
#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "support/AppTest.h"
#include "support/Pixels.h"

namespace Vesk::Testing {

// A square screen, and a main camera at the origin that shows x and y from -1 to 1 over black.
class RenderTest : public GraphicsTest {
protected:
    static constexpr int kSize = 64;

    RenderTest() {
        // Set in the constructor because GoogleTest runs it before SetUp, where the base class
        // starts up.
        options.width = kSize;
        options.height = kSize;
    }

    void SetUp() override {
        GraphicsTest::SetUp();
        camera = &AddCamera();
        camera->Owner().SetTag(Camera::kMainTag);
    }

    static Camera& AddCamera() {
        auto& added = SceneObject::Create("Camera").Add<Camera>();
        added.SetOrthographic(true);
        // The size is half the view's height; the square screen gives x the same range.
        added.SetOrthographicSize(1);
        added.SetBackgroundColor(Color::kBlack);
        return added;
    }

    static std::shared_ptr<Material> Paint(Color color, std::string_view shader = "Unlit") {
        auto material = Material::Create(shader);
        material->SetMainColor(color);
        return material;
    }

    static MeshRenderer& AddShape(Primitive shape, std::shared_ptr<Material> material,
                                  Vector3 position, float size = 1) {
        SceneObject& object = SceneObject::Create("Shape");
        object.SetPosition(position);
        object.SetLocalScale(Vector3(size));
        auto& renderer = object.Add<MeshRenderer>();
        renderer.SetMesh(PrimitiveMesh(shape));
        // Shared, not copied: a test that keeps the material can change it later and see the
        // change on this shape.
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    static MeshRenderer& AddQuad(std::shared_ptr<Material> material, Vector3 position = {0, 0, 5},
                                 float size = 1) {
        return AddShape(Primitive::Quad, std::move(material), position, size);
    }

    // Draws a frame and gives the colour at that place of the camera's view.
    Color Draw(float x = 0, float y = 0) {
        Step();
        return At(x, y);
    }

    // PixelAt takes fractions of the screen: At(-0.5, 0) reads at (0.25, 0.5).
    static Color At(float x, float y) { return PixelAt((x + 1) / 2, (y + 1) / 2); }

    Camera* camera = nullptr;
};

} // namespace Vesk::Testing
