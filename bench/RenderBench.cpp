// Drawing a representative fight frame: the arena backdrop, two fighter-like figures of about 30
// outlined polygons each, and a HUD of two health bars with names, timer and combo text, recorded
// through engine::Renderer and played by SDL's software renderer into a 1280x720 surface.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "app/ArenaBackdrop.h"
#include "app/SdlCanvasRenderer.h"
#include "engine/render/Renderer.h"

namespace {

using engine::Hex;
using engine::Vector2;

/// One limb or part of a figure: a quad or a round shape, in world units about the figure's feet.
struct Part {
    Vector2 from, to;
    float width;
    bool round;
};

/// A standing figure of 15 parts; drawn twice (a layer of armour over each), about 30 polygons.
const std::vector<Part>& FigureParts() {
    static const std::vector<Part> parts = {
        {{-0.15f, 0}, {-0.1f, 0.5f}, 0.16f, false},     {{0.15f, 0}, {0.12f, 0.5f}, 0.16f, false},
        {{-0.1f, 0.5f}, {-0.08f, 0.95f}, 0.2f, false},  {{0.12f, 0.5f}, {0.1f, 0.95f}, 0.2f, false},
        {{-0.22f, 0}, {-0.02f, 0.06f}, 0.1f, false},    {{0.08f, 0}, {0.3f, 0.06f}, 0.1f, false},
        {{0, 0.95f}, {0, 1.55f}, 0.42f, false},         {{0, 1.2f}, {0, 1.2f}, 0.25f, true},
        {{0, 1.78f}, {0, 1.78f}, 0.2f, true},           {{-0.2f, 1.5f}, {-0.35f, 1.15f}, 0.13f, false},
        {{-0.35f, 1.15f}, {-0.2f, 0.9f}, 0.12f, false}, {{0.2f, 1.5f}, {0.45f, 1.3f}, 0.13f, false},
        {{0.45f, 1.3f}, {0.7f, 1.35f}, 0.12f, false},   {{0.7f, 1.35f}, {1.5f, 1.7f}, 0.06f, false},
        {{1.35f, 1.55f}, {1.6f, 1.8f}, 0.18f, false},
    };
    return parts;
}

void DrawFigure(engine::Renderer& r, Vector2 feet, float facing, engine::Rgba skin, engine::Rgba armour,
                float sway) {
    for (int layer = 0; layer < 2; ++layer) {
        const engine::Rgba colour = layer == 0 ? skin : armour;
        const float inset = layer == 0 ? 1.0f : 0.6f;
        for (const Part& p : FigureParts()) {
            const Vector2 a{feet.x + facing * p.from.x, feet.y + p.from.y + sway * p.from.y * 0.05f};
            const Vector2 b{feet.x + facing * p.to.x, feet.y + p.to.y + sway * p.to.y * 0.05f};
            if (p.round) {
                r.FillCircle(a, p.width * inset, colour, engine::Stroke{0.03f});
                continue;
            }
            Vector2 d = b - a;
            const float length = std::max(d.Length(), 1e-3f);
            const Vector2 n{-d.y / length * p.width * inset / 2, d.x / length * p.width * inset / 2};
            const Vector2 quad[] = {a + n, b + n * 0.8f, b - n * 0.8f, a - n};
            r.FillPolygon(quad, colour, engine::Stroke{0.03f});
        }
    }
}

void DrawHud(engine::Renderer& r, float playerHealth, float enemyHealth) {
    r.UseCanvas();
    const float fills[] = {playerHealth, enemyHealth};
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? 60.0f : 1060.0f;
        r.FillRect({x, 50, 800, 56}, Hex(0x2a2630), engine::Stroke{6});
        const float width = 788 * fills[side];
        r.FillRect({side == 0 ? x + 6 : x + 794 - width, 56, width, 44},
                   side == 0 ? Hex(0x4fc36b) : Hex(0xe0563f));
        r.DrawText(side == 0 ? "Player" : "Enemy", engine::RectF{x, 112, 800, 44}, 34, Hex(0xffffff),
                   side == 0 ? engine::TextAlign::Left : engine::TextAlign::Right);
    }
    r.FillCircle({960, 80}, 62, Hex(0x2a2630), engine::Stroke{6});
    r.DrawText("87", Vector2{960, 80}, 56, Hex(0xffffff));
    r.DrawText("3 Hits Combo!", Vector2{960, 260}, 64, Hex(0xffd34a));
}

void DrawFightFrame(engine::Renderer& r, int frame) {
    r.BeginFrame(Hex(0));
    engine::Camera2D camera;
    camera.position.x = 0.5f * std::sin(static_cast<float>(frame) * 0.01f);
    app::ArenaBackdrop::Draw(r, camera);
    r.UseWorld(camera);
    const float sway = std::sin(static_cast<float>(frame) * 0.1f);
    DrawFigure(r, {-1.6f, app::ArenaBackdrop::kFloorTop}, 1, Hex(0xe0b48a), Hex(0x4466aa), sway);
    DrawFigure(r, {1.6f, app::ArenaBackdrop::kFloorTop}, -1, Hex(0xc98f65), Hex(0xaa4433), -sway);
    DrawHud(r, 0.72f, 0.41f);
}

void BM_RenderFightFrame(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        state.SkipWithError("no software renderer");
        return;
    }
    int frame = 0;
    {
        app::SdlCanvasRenderer canvas(sdl);
        engine::Renderer drawing;
        for (auto _ : state) {
            DrawFightFrame(drawing, frame++);
            canvas.Draw(drawing.drawList());
            SDL_RenderFlush(sdl);
            benchmark::DoNotOptimize(surface->pixels);
        }
        engine::Renderer counted;
        DrawFightFrame(counted, 0);
        state.counters["polygons"] = counted.drawList().Count(engine::DrawKind::Polygon) +
                                     counted.drawList().Count(engine::DrawKind::Circle);
        state.counters["triangles"] = counted.drawList().TriangleCount();
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_RenderFightFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// Recording alone: what the frame costs before any pixel is touched.
void BM_RecordFightFrame(benchmark::State& state) {
    engine::Renderer drawing;
    int frame = 0;
    for (auto _ : state) {
        DrawFightFrame(drawing, frame++);
        benchmark::DoNotOptimize(drawing.drawList().vertices().data());
    }
}
BENCHMARK(BM_RecordFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
