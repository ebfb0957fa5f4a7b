/*
 * Draws one busy screen twice, once through the widgets and once with bare GL calls, and compares
 * the frame times. BusyScreen builds the widgets and moves them at each step. PlainGlFrame starts
 * from the same screen, copies the geometry of its two draw calls into PlainBatch buffers, and
 * from then on moves and draws the quads without stepping the app. Both sides use SpritePosition,
 * so they show the same motion. A separate count checks that a steady widget frame allocates
 * nothing.
 */
#include "platform/assets/Assets.h"
#include "platform/base/Error.h"
#include "platform/render/Graphics.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/textures/Texture.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/drawing/UIDrawCall.h"
#include "platform/widgets/sprites/UISprite.h"
#include "platform/widgets/text/UIFont.h"
#include "platform/widgets/text/UILabel.h"
#include "support/AllocationCounter.h"
#include "support/BenchmarkApp.h"
#include "support/Comparison.h"

#include <GLES3/gl3.h>

namespace Vesk::Benchmarks {
namespace {

constexpr int kSpriteCount = 2000;
constexpr int kLabelCount = 200;
constexpr int kSpriteSize = 32;

// Lays sprites out 50 to a row, 24 apart across and 17 up, and shifts them all by 0 to 15 units
// with the frame. Index 51 in frame 17 gives x = 24 - 600 + 1 = -575 and y = 17 - 330 = -313.
Vector2 SpritePosition(int index, int frame) {
    return Vector2(index % 50 * 24 - 600 + frame % 16, index / 50 * 17 - 330);
}

// Moving sprites of one atlas under labels of one font.
struct BusyScreen {
    BusyScreen() {
        SceneObject& root = UITools::CreateUI().Owner();
        const auto atlas = Assets::Load<UIAtlas>("UI/Base/Atlas/UITongYongX");
        for (int i = 0; i < kSpriteCount; ++i) {
            UISprite& sprite = UITools::AddChild(&root, "Sprite").Add<UISprite>();
            sprite.SetAtlas(atlas);
            sprite.SetSpriteName("renwu_di_2");
            sprite.SetSize(kSpriteSize, kSpriteSize);
            sprites.push_back(&sprite);
        }
        for (int i = 0; i < kLabelCount; ++i) {
            UILabel& label = UITools::AddChild(&root, "Label").Add<UILabel>();
            label.SetFont(Assets::Load<UIFont>("UI/Base/Font/DefaultFont"));
            label.SetText(fmt::format("等级 Level {}", i));
            // Labels share one depth of their own, apart from the sprites, so that the two kinds
            // need not interleave and can stay in two draw calls.
            label.SetDepth(1);
            label.Owner().SetLocalPosition(Vector3(i % 10 * 120 - 540, i / 10 * 34 - 330, 0));
        }
        Step();
        // One call for the sprites and one for the labels. PlainGlFrame copies just one draw call
        // of each kind, so with more of them it would draw less than the widgets do.
        if (Graphics::Statistics().drawCalls != 2) {
            throw Error("{} draw calls instead of 2", Graphics::Statistics().drawCalls);
        }
    }

    void Step() {
        ++frame;
        for (int i = 0; i < kSpriteCount; ++i) {
            sprites[i]->Owner().SetLocalPosition(Vector3(SpritePosition(i, frame), 0));
        }
        app.Step();
        // The counterpart of glFinish in the plain loop, as the two are compared by wall time.
        Graphics::Finish();
    }

    // Declared first, so the app is built before the other members and destroyed after them. The
    // argument turns graphics on, which the draw call check and the GL code need.
    BenchmarkApp app{true};
    std::vector<UISprite*> sprites;
    int frame = 0;
};

void WidgetFrame(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) {
        screen.Step();
    }
}

double SteadyAllocations() {
    BusyScreen screen;
    // The constructor has already made one step; this second one also stays uncounted, and only
    // the third is measured.
    screen.Step();
    const Testing::AllocationCounter counter;
    screen.Step();
    return static_cast<double>(counter.Count());
}

void UsePlainProgram() {
    // Location 0 packs the position into xy and the texture coordinates into zw. Dividing by 640
    // and 360 maps a 1280 by 720 screen centred on zero to clip space: x = -600 becomes -0.9375.
    // The sampler is never set, so it reads unit 0, where Draw binds the texture.
    const std::pair<GLenum, const char*> stages[] = {{GL_VERTEX_SHADER, R"(#version 300 es
        layout(location = 0) in vec4 vertex; layout(location = 1) in vec4 tint;
        out vec2 uv; out vec4 color;
        void main() {
            gl_Position = vec4(vertex.xy / vec2(640, 360), 0, 1); uv = vertex.zw; color = tint;
        })"},
                                                     {GL_FRAGMENT_SHADER, R"(#version 300 es
        precision highp float;
        uniform sampler2D picture; in vec2 uv; in vec4 color; out vec4 result;
        void main() { result = texture(picture, uv) * color; })"}};
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : stages) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

// The quads of one widget's draw call, in buffers of their own.
struct PlainBatch {
    explicit PlainBatch(const UIWidget& widget) : texture(widget.Surface().texture) {
        const Mesh& mesh = *widget.DrawCall()->GetMesh();
        // Glyph coordinates are in texels and are divided by the texture's size, so 64 in a
        // texture 256 wide becomes 0.25. Others are already fractions and are divided by 1.
        const Vector2 uvUnit =
            widget.Surface().isGlyphs ? widget.Surface().TextureSize() : Vector2(1);
        for (int i = 0; i < mesh.VertexCount(); ++i) {
            vertices.push_back(
                {Vector2(mesh.Positions()[i]), mesh.Uvs()[i] / uvUnit, {255, 255, 255, 255}});
        }
        glGenVertexArrays(1, &array);
        glGenBuffers(2, buffers);
        // The array must be bound before the index buffer, because it records that binding and
        // Draw binds nothing but the array.
        glBindVertexArray(array);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.Indices()).size_bytes(),
                     mesh.Indices().data(), GL_STATIC_DRAW);
        // Upload leaves the vertex buffer bound, and the attribute pointers below take whichever
        // buffer is bound at that moment.
        Upload();
        // Reads four floats from the start of each vertex, so position and texture coordinates
        // must come first in UIVertex, side by side.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(UIVertex), nullptr);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UIVertex),
                              reinterpret_cast<const void*>(offsetof(UIVertex, color)));
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
    }

    void Upload() const {
        // The array object does not keep this binding, and building another batch changes it, so
        // each upload binds its own buffer again.
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(),
                     GL_DYNAMIC_DRAW);
    }

    void Draw() const {
        texture->Bind(0);
        glBindVertexArray(array);
        // Each quad has four vertices and six indices: 8,000 vertices give 12,000 indices.
        glDrawElements(GL_TRIANGLES, static_cast<int>(vertices.size() / 4 * 6), GL_UNSIGNED_INT,
                       nullptr);
    }

    std::shared_ptr<Texture> texture;
    UIGeometry vertices;
    GLuint array = 0;
    GLuint buffers[2] = {};
};

void PlainGlFrame(benchmark::State& state) {
    BusyScreen screen;
    const UISprite& first = *screen.sprites.front();
    PlainBatch sprites(first);
    const PlainBatch labels(*first.Owner().Root().GetInTree<UILabel>());
    // The screen's picture is still bound, and blending is on.
    UsePlainProgram();
    glDisable(GL_DEPTH_TEST);
    for (auto _ : state) {
        ++screen.frame;
        // Vertex 10 is corner 2 of sprite 2. All sprites have the same size and picture, so the
        // corners of the first one serve for every sprite.
        for (int i = 0; i < kSpriteCount * 4; ++i) {
            sprites.vertices[i].position =
                SpritePosition(i / 4, screen.frame) + first.Geometry()[i % 4].position;
        }
        glClear(GL_COLOR_BUFFER_BIT);
        sprites.Upload();
        sprites.Draw();
        labels.Draw();
        glFinish();
    }
    // GL keeps an error until it is asked for, so one check after the loop also catches a program
    // that failed to link, and costs the timed frames nothing.
    if (glGetError() != GL_NO_ERROR) {
        throw Error("the plain drawing failed");
    }
}

VESK_COMPARISON("2,000 moving sprites under 200 labels", WidgetFrame, PlainGlFrame, 1.15,
                Timing::Wall);
VESK_COUNT("allocations in a frame of moving sprites", SteadyAllocations, 0);

} // namespace
} // namespace Vesk::Benchmarks
