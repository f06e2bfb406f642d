// Drawing a real fight frame, and the home page's: the campaign's first level built as the desktop program
// builds it, played by its fighters for a few seconds, then drawn (arena, both skeletons, hit effects, the
// fight screen and the touch controls) through engine::Renderer and played by SDL's software
// renderer into an off-screen 1280x720 surface, which the canvas is told of as it finds a
// window's, so that opaque shapes go into it as spans as they do in the window. Also the start-up inside this
// process (the content check and building the whole fight to its first picture) and the process's resident
// memory during the fight.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/FightGame.h"
#include "app/SdlCanvasRenderer.h"
#include "engine/animation/components/SkeletonDataCache.h"
#include "engine/animation/components/StateMachineAssetCache.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/render/Renderer.h"
#include "engine/storage/KeyValueStore.h"
#include "game/content/ShippedContent.h"
#include "game/modes/MultiTarget.h"
#include "scene/fight/FightSceneBuilder.h"

namespace {

/// Frames from the start of a match to a few seconds into its first round.
constexpr int kFramesIntoFight = 60 * 7;

/// A data folder of its own for the fight's progress store; removed at the end.
class FightData {
  public:
    FightData() {
        std::string pattern = (std::filesystem::temp_directory_path() / "clashborn-render-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        path_ = pattern;
        ::setenv("CLASHBORN_DATA_DIR", path_.c_str(), 1);
        engine::Application::ResetForTests();
        engine::KeyValueStore::SetShared(nullptr);
        engine::Log::SetEcho(false);
    }
    ~FightData() {
        engine::KeyValueStore::SetShared(nullptr);
        ::unsetenv("CLASHBORN_DATA_DIR");
        if (!path_.empty()) std::filesystem::remove_all(path_);
    }
    bool Ok() const { return !path_.empty(); }

  private:
    std::string path_;
};

/// An off-screen 1280x720 picture drawn by SDL's software renderer, in the pixel format of a
/// window on an X11 display (32 bits, no alpha), so copies into it cost what they cost there.
struct Surface {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~Surface() {
        if (sdl != nullptr) SDL_DestroyRenderer(sdl);
        if (surface != nullptr) SDL_FreeSurface(surface);
    }
};

/// One picture as the window draws it: the backdrop layer, the game over it, played by the
/// software renderer onto `out`.
class WindowPicture {
  public:
    explicit WindowPicture(const Surface& out) : out_(out), canvas_(out.sdl, out.surface) {}
    void Draw(app::FightGame& game) {
        backdrop_.BeginFrame(engine::Hex(0));
        game.DrawBackdrop(backdrop_);
        drawing_.BeginFrame(engine::Hex(0));
        game.Draw(drawing_);
        canvas_.Draw(drawing_.drawList(), &backdrop_.drawList());
        SDL_RenderFlush(out_.sdl);
        benchmark::DoNotOptimize(out_.surface->pixels);
    }
    const engine::DrawList& drawList() const { return drawing_.drawList(); }
    bool spans() const { return canvas_.spansInUse(); }

  private:
    const Surface& out_;
    app::SdlCanvasRenderer canvas_;
    engine::Renderer drawing_, backdrop_;
};

/// The process's resident memory, megabytes (VmRSS of /proc/self/status); 0 when unknown.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

/// A campaign fight stepped `kFramesIntoFight` frames in, with the player walking at the opponent;
/// `touch`: a tap on the sky first, so the on-screen controls show. The random source starts from
/// one seed, so every run draws the same arena and the same moment of the fight.
std::unique_ptr<app::FightGame> FightUnderWay(bool touch = false) {
    engine::Random::Shared().Reseed(7);
    app::FightGameOptions options;
    options.mode = game::GameMode::Campaign;
    options.index = 0;
    std::vector<std::string> errors;
    auto game = app::FightGame::Create(options, errors);
    if (touch) {
        engine::Input::PointerDown({960, 400});
        game->Step();
        engine::Input::PointerUp({960, 400});
    }
    engine::Input::SetKey(engine::Key::D, true);
    for (int i = 0; i < kFramesIntoFight; ++i) game->Step();
    engine::Input::SetKey(engine::Key::D, false);
    return game;
}

void BM_RenderFightFrame(benchmark::State& state) {
    FightData data;
    Surface out;
    if (!data.Ok() || out.sdl == nullptr) {
        state.SkipWithError("no data folder or software renderer");
        return;
    }
    std::unique_ptr<app::FightGame> game = FightUnderWay(state.range(0) != 0);
    const bool pan = state.range(1) != 0;
    engine::Camera2D& camera = game->fight().camera->camera;
    const float start = camera.position.x;
    {
        WindowPicture picture(out);
        // Counted here: the benchmark's own iteration count stays 0 until the loop ends.
        int frame = 0;
        for (auto _ : state) {
            // A slow pan across a stretch of the arena and back, as the camera follows the fighters.
            if (pan) camera.position.x = start + 1.5f * std::sin(static_cast<float>(frame++) * 0.02f);
            picture.Draw(*game);
        }
        state.counters["triangles"] = picture.drawList().TriangleCount();
        state.counters["commands"] = static_cast<double>(picture.drawList().commands().size());
        state.counters["spans"] = picture.spans() ? 1 : 0;
        state.counters["rss_MB"] = ResidentMegabytes();
    }
    game.reset();
    engine::Input::Reset();
}
// touch 0: keyboard play (no touch controls), 1: the on-screen stick and buttons shown; pan 1:
// the camera moves every frame, so the arena behind the fight changes too.
BENCHMARK(BM_RenderFightFrame)
    ->ArgNames({"touch", "pan"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

/// The home page as the window shows it after the loading page: one logic step (the screens, the
/// focus navigator, the home page's components) and the whole picture (widgets, the focus ring)
/// played by the software renderer at 1280x720.
void BM_HomeFrame(benchmark::State& state) {
    FightData data;
    Surface out;
    if (!data.Ok() || out.sdl == nullptr) {
        state.SkipWithError("no data folder or software renderer");
        return;
    }
    std::vector<std::string> errors;
    std::unique_ptr<app::FightGame> game = app::FightGame::Create({}, errors);
    for (int i = 0; i < 120; ++i) game->Step();  // past the loading page
    {
        WindowPicture picture(out);
        for (auto _ : state) {
            game->Step();
            picture.Draw(*game);
        }
        state.counters["triangles"] = picture.drawList().TriangleCount();
    }
    game.reset();
    engine::Input::Reset();
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// Recording alone: what the frame costs before any pixel is touched.
void BM_RecordFightFrame(benchmark::State& state) {
    FightData data;
    std::unique_ptr<app::FightGame> game = FightUnderWay();
    engine::Renderer drawing;
    for (auto _ : state) {
        drawing.BeginFrame(engine::Hex(0));
        game->DrawBackdrop(drawing);
        game->Draw(drawing);
        benchmark::DoNotOptimize(drawing.drawList().vertices().data());
    }
    game.reset();
    engine::Input::Reset();
}
BENCHMARK(BM_RecordFightFrame)->Unit(benchmark::kMicrosecond);

/// Start-up inside this process (a new process is `BM_ColdStartToFirstFrame`): the check of all
/// shipped content, tuning, catalogue, progress store, fighters, fight screen, the first step and
/// the first picture on the software renderer (the font opened, the texts rendered).
void BM_StartUpInProcess(benchmark::State& state) {
    FightData data;
    Surface out;
    if (!data.Ok() || out.sdl == nullptr) {
        state.SkipWithError("no data folder or software renderer");
        return;
    }
    for (auto _ : state) {
        // Cold: nothing parsed by an earlier iteration is kept (skeletons, state machines).
        state.PauseTiming();
        engine::SkeletonDataCache::Clear();
        engine::StateMachineAssetCache::Clear();
        state.ResumeTiming();
        engine::KeyValueStore::SetShared(nullptr);
        if (!game::CheckShippedContent().Ok()) {
            state.SkipWithError("the shipped content is broken");
            return;
        }
        std::vector<std::string> errors;
        app::FightGameOptions options;
        options.mode = game::GameMode::Campaign;
        auto game = app::FightGame::Create(options, errors);
        WindowPicture picture(out);
        game->Step();
        picture.Draw(*game);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    engine::Input::Reset();
}
BENCHMARK(BM_StartUpInProcess)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
