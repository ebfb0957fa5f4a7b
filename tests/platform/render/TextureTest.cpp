/*
 * Checks how temporary render textures are pooled and how textures are packed into an atlas, by
 * looking at addresses, counts and pixels.
 */
#include "platform/render/textures/RenderTexture.h"
#include "platform/render/textures/TexturePacker.h"
#include "support/Pixels.h"

namespace Vesk::Testing {
namespace {

TEST(TextureTest, ATemporaryIsReusedOnlyOnceNothingHoldsIt) {
    auto held = RenderTexture::GetTemporary(8, 8);
    const RenderTexture* address = held.get();
    RenderTexture::ReleaseTemporary(held);
    // A second release must change nothing; a duplicate entry could hand one texture to two users.
    RenderTexture::ReleaseTemporary(held);
    const auto other = RenderTexture::GetTemporary(8, 8);
    // The released texture is still referenced by held, so the pool may not give it out yet.
    EXPECT_NE(other, held);
    EXPECT_EQ(RenderTexture::TemporaryCount(), 1);

    held.reset();
    // The extra argument differs, so the free texture does not match, though its size does.
    EXPECT_NE(RenderTexture::GetTemporary(8, 8, 16).get(), address);
    held = RenderTexture::GetTemporary(8, 8);
    EXPECT_EQ(held.get(), address);

    // The exchange empties held, leaving the pool with the last reference. Unused textures then
    // age out over the trims, and other is the one left alive.
    RenderTexture::ReleaseTemporary(std::exchange(held, nullptr));
    for (int frame = 0; frame < 100; ++frame) {
        RenderTexture::TrimTemporaries();
    }
    EXPECT_EQ(RenderTexture::LiveCount(), 1);
}

TEST(TextureTest, PackingGrowsTheAtlasThenShrinksTheTextures) {
    const std::array colors{Color::kRed, Color::kGreen, Color::kBlue};
    std::vector<std::shared_ptr<Texture2D>> textures;
    for (Color color : colors) {
        textures.push_back(std::make_shared<Texture2D>(16, 16));
        textures.back()->EditPixels().Fill(color);
    }
    // Up to 64 the textures keep their 16 x 16 = 256 pixels; within 16 each must shrink to 8 x 8 =
    // 64.
    for (const auto& [maxSize, pixelsEach] : {std::pair{64, 256}, {16, 64}}) {
        Texture2D atlas(16, 8);
        const std::vector<Rect> places = PackTextures(atlas, textures, 0, maxSize);
        ASSERT_EQ(places.size(), colors.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            // The rectangles are fractions of the atlas, so its final size turns them into pixels.
            const Vector2 center = places[i].Center() * Vector2(atlas.Width(), atlas.Height());
            EXPECT_EQ(atlas.Pixels().Pixel(center.x, center.y), colors[i]);
            EXPECT_EQ(CountPixels(atlas.Pixels(), colors[i]), pixelsEach);
        }
    }
}

} // namespace
} // namespace Vesk::Testing
