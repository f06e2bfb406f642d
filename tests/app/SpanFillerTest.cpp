#include "app/SpanFiller.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace app {
namespace {

/// How SDL is set to draw: a viewport (at scale 1), a scale, perhaps a clip (at that scale).
struct Setting {
    std::string name;
    SDL_Rect viewport;
    SDL_FPoint scale;
    std::optional<SDL_Rect> clip;
    float size;  // how far corners lie from a shape's centre, canvas units
};

/// Three corners (x, y each) around a centre anywhere on or off a 320x200 picture, up to `size`
/// from it on each axis.
std::array<float, 6> Corners(std::mt19937& random, float size) {
    auto within = [&random](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    const float cx = within(-60, 560), cy = within(-60, 360);
    std::array<float, 6> xy{};
    for (size_t k = 0; k < xy.size(); k += 2) {
        xy[k] = cx + within(-size, size);
        xy[k + 1] = cy + within(-size, size);
    }
    return xy;
}

class SpanFillerTest : public ::testing::TestWithParam<Setting> {
  protected:
    static constexpr int kWidth = 320, kHeight = 200;
    void SetUp() override {
        bySdl = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
        bySpans = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
        ASSERT_TRUE(bySdl != nullptr && bySpans != nullptr);
        renderer = SDL_CreateSoftwareRenderer(bySdl);
        ASSERT_NE(renderer, nullptr);
        const Setting& s = GetParam();
        SDL_RenderSetViewport(renderer, &s.viewport);
        SDL_RenderSetScale(renderer, s.scale.x, s.scale.y);
        if (s.clip) SDL_RenderSetClipRect(renderer, &*s.clip);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        target.pixels = static_cast<std::uint32_t*>(bySpans->pixels);
        target.pitch = bySpans->pitch / 4;
        target.clip = SpanFiller::ClipOf(s.viewport, s.clip ? &*s.clip : nullptr, s.scale, kWidth, kHeight);
        target.origin = {s.viewport.x, s.viewport.y};
        target.scale = s.scale;
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(bySdl);
        SDL_FreeSurface(bySpans);
    }
    /// Pixels that differ between the two surfaces.
    int Differences() {
        SDL_RenderFlush(renderer);
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                count += static_cast<const Uint32*>(bySdl->pixels)[y * bySdl->pitch / 4 + x] !=
                         static_cast<const Uint32*>(bySpans->pixels)[y * bySpans->pitch / 4 + x];
        return count;
    }

    SDL_Surface* bySdl = nullptr;
    SDL_Surface* bySpans = nullptr;
    SDL_Renderer* renderer = nullptr;
    SpanTarget target;
};

// Each triangle alone, SDL's way and as spans, in a colour of its own so that a pixel drawn by
// the wrong one shows: corners anywhere (off the surface too), some edges flat or upright.
TEST_P(SpanFillerTest, TrianglesCoverThePixelsSdlFills) {
    std::mt19937 random(15);
    for (int i = 0; i < 400; ++i) {
        std::array<float, 6> xy = Corners(random, GetParam().size);
        if (i % 5 == 1) xy[3] = xy[1];  // a flat edge
        if (i % 7 == 2) xy[4] = xy[0];  // an upright one
        const SDL_Color colour{static_cast<Uint8>(i), static_cast<Uint8>(i / 3), 90, 255};
        const SDL_Color colours[3] = {colour, colour, colour};
        SDL_RenderGeometryRaw(renderer, nullptr, xy.data(), 2 * sizeof(float), colours, sizeof(SDL_Color),
                              nullptr, 0, 3, nullptr, 0, 0);
        SpanFiller::FillTriangle(target, {xy[0], xy[1]}, {xy[2], xy[3]}, {xy[4], xy[5]},
                                 SDL_MapRGBA(bySpans->format, colour.r, colour.g, colour.b, 255));
    }
    EXPECT_EQ(Differences(), 0);
}

TEST_P(SpanFillerTest, RectanglesCoverThePixelsSdlFills) {
    std::mt19937 random(16);
    auto within = [&random](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    for (int i = 0; i < 200; ++i) {
        const SDL_FRect rect{within(-60, 500), within(-60, 320), within(0, 2 * GetParam().size),
                             within(0, 2 * GetParam().size)};
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(i), 40, 200, 255);
        SDL_RenderFillRectF(renderer, &rect);
        SpanFiller::FillRect(target, rect, SDL_MapRGBA(bySpans->format, static_cast<Uint8>(i), 40, 200, 255));
    }
    EXPECT_EQ(Differences(), 0);
}

// Translucent triangles over a background of every value (the fourth byte too), each in a
// colour and alpha of its own, none to all: the bytes SDL's blend leaves, one for one.
TEST_P(SpanFillerTest, TranslucentTrianglesBlendAsSdlBlendsThem) {
    if (!SpanFiller::kBlendsAsSdl) GTEST_SKIP() << "SDL blends by another formula on this processor";
    std::mt19937 random(17);
    for (int i = 0; i < kWidth * kHeight; ++i) static_cast<Uint32*>(bySdl->pixels)[i] = random();
    std::memcpy(bySpans->pixels, bySdl->pixels, static_cast<size_t>(kHeight * bySdl->pitch));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (int i = 0; i < 300; ++i) {
        const std::array<float, 6> xy = Corners(random, GetParam().size);
        const Uint8 alpha = i % 11 == 0 ? 0 : i % 13 == 0 ? 255 : static_cast<Uint8>(random());
        const SDL_Color colour{static_cast<Uint8>(random()), static_cast<Uint8>(random()),
                               static_cast<Uint8>(random()), alpha};
        const SDL_Color colours[3] = {colour, colour, colour};
        SDL_RenderGeometryRaw(renderer, nullptr, xy.data(), 2 * sizeof(float), colours, sizeof(SDL_Color),
                              nullptr, 0, 3, nullptr, 0, 0);
        SpanFiller::BlendTriangle(
            target, {xy[0], xy[1]}, {xy[2], xy[3]}, {xy[4], xy[5]},
            (Uint32{alpha} << 24) | (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b);
    }
    EXPECT_EQ(Differences(), 0);
}

// An image of every alpha (none, some, all) copied here and there, half off the edges too: the
// bytes SDL's copy of it as a blended texture leaves.
TEST_P(SpanFillerTest, ImagesBlendAsSdlCopiesThem) {
    if (!SpanFiller::kBlendsAsSdl) GTEST_SKIP() << "SDL blends by another formula on this processor";
    std::mt19937 random(18);
    for (int i = 0; i < kWidth * kHeight; ++i) static_cast<Uint32*>(bySdl->pixels)[i] = random();
    std::memcpy(bySpans->pixels, bySdl->pixels, static_cast<size_t>(kHeight * bySdl->pitch));
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(image, nullptr);
    for (int i = 0; i < image->w * image->h; ++i) {
        const Uint32 alpha = i % 3 == 0 ? 0 : i % 5 == 0 ? 255 : random() & 0xff;
        static_cast<Uint32*>(image->pixels)[i] = (alpha << 24) | (random() & 0xffffff);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, image);
    ASSERT_NE(texture, nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderSetScale(renderer, 1, 1);  // whole output pixels, as the canvas places its texts
    for (int i = 0; i < 60; ++i) {
        const SDL_Rect at{static_cast<int>(random() % 360) - 40, static_cast<int>(random() % 240) - 30,
                          image->w, image->h};
        SDL_RenderCopy(renderer, texture, nullptr, &at);
        SpanFiller::BlendImage(target, *image, at.x + target.origin.x, at.y + target.origin.y);
    }
    EXPECT_EQ(Differences(), 0);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(image);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SpanFillerTest,
    ::testing::Values(
        Setting{"WholeSurface", {0, 0, 320, 200}, {1, 1}, std::nullopt, 30},
        Setting{"LargeShapes", {0, 0, 320, 200}, {1, 1}, std::nullopt, 400},
        Setting{"LetterboxedCanvas", {20, 15, 280, 158}, {2.0f / 3, 2.0f / 3}, std::nullopt, 60},
        Setting{"Clipped", {20, 15, 280, 158}, {2.0f / 3, 2.0f / 3}, SDL_Rect{31, -10, 200, 170}, 60},
        Setting{"UnevenScale", {5, 0, 300, 200}, {1.37f, 0.61f}, SDL_Rect{0, 20, 150, 500}, 80}),
    [](const ::testing::TestParamInfo<Setting>& setting) { return setting.param.name; });

}  // namespace
}  // namespace app
