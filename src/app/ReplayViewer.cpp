/*
 * Loads a recorded fight, builds a whole game scene on a temporary progress folder and plays the
 * recording through it. Create does everything that can fail, so a viewer that exists has its
 * scene, renderer and status line. Each Step reads the viewer's keys, turns the speed into a
 * number of logic steps and rewrites the status line; the draw calls hand the scene's current
 * state to the FightRenderer. The scene depends on the progress folder, which is therefore made
 * first and outlives it.
 */
#include "app/ReplayViewer.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <vector>

#include "app/FightRenderer.h"
#include "app/FightSprites.h"
#include "app/RivalName.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/modes/GameController.h"
#include "game/modes/ModeServices.h"
#include "game/progress/GameManager.h"
#include "game/replay/ReplayFile.h"
#include "scene/fight/FightWidgets.h"

namespace app {
namespace {

constexpr int kOverlayOrder = 40;  // over the menus (20) and the fight screen (10)

// Broken replay settings are reported before the file is looked at, because the content version it
// is loaded against comes from them.
std::optional<game::Replay> Load(const std::string& file, std::string& error) {
    const game::ReplaySettingsResult settings = game::LoadReplaySettings();
    if (!settings.errors.empty()) {
        error = settings.errors.front();
        return std::nullopt;
    }
    return game::LoadReplay(file, game::ShippedContentVersion(settings.settings), error);
}

}  // namespace

// Each failure returns null with `error` set. A half-built viewer is simply dropped, and its
// destructor copes with a scene that was never made.
std::unique_ptr<ReplayViewer> ReplayViewer::Create(const std::string& file, std::string& error) {
    std::optional<game::Replay> replay = Load(file, error);
    if (!replay) return nullptr;
    auto progress = std::make_unique<SimulatedProgress>(std::nullopt);
    if (progress->folder().empty()) {
        error = "no temporary progress folder could be made to play " + file + " in";
        return nullptr;
    }
    // Whoever watches has played: the first fight's key strip would only stand over the picture.
    engine::KeyValueStore::Shared().SetInt(game::GameManager::BASIC_KEYS_SHOWN, 1);
    // The viewer comes before its scene because the scene is built on the member idle_. The
    // constructor is private, which rules out make_unique.
    std::unique_ptr<ReplayViewer> viewer(new ReplayViewer(file, std::move(progress)));
    std::vector<std::string> errors;
    viewer->scene_ = game::GameScene::Create(viewer->idle_, errors);
    ArenaLooks arenas = ArenaLooks::Load(errors);
    // Both loaders add to the same list, and a single entry refuses the replay even when a scene
    // was made; only the first one is passed on.
    if (viewer->scene_ == nullptr || !errors.empty()) {
        error = errors.empty() ? "the shipped content is broken" : errors.front();
        return nullptr;
    }
    game::GameScene& scene = *viewer->scene_;
    viewer->renderer_ =
        std::make_unique<FightRenderer>(FightSprites(scene.tuning().gameConfig), std::move(arenas));
    engine::GameObject& overlay = scene.live().CreateGameObject("ReplayOverlay");
    overlay.AddComponent<engine::Canvas>().sortingOrder = kOverlayOrder;
    // Along the foot of the picture, over the floor: clear of the bars, the result panels, the
    // training room's side panels and its buttons, and of the home page the fight may end on.
    viewer->status_ = &game::Label(scene.live(), overlay, "ReplayStatus", {0.5f, 0.982f}, {1800, 36}, "", 30,
                                   engine::UiColour{1, 1, 0.6f, 1});
    scene.StartReplay(*replay);
    // Fills the line now, so status() has text before the first Step.
    viewer->UpdateStatus();
    return viewer;
}

ReplayViewer::ReplayViewer(std::string file, std::unique_ptr<SimulatedProgress> progress)
    : file_(std::move(file)), progress_(std::move(progress)) {}

ReplayViewer::~ReplayViewer() {
    game::EventDispatcher::DestroyInstance();
    // Reset by hand so the scene goes before renderer_ and moments_, which are declared after it
    // and would otherwise be destroyed first. The progress folder is still there at this point.
    scene_.reset();
    // Cleared last, so the scene's teardown still finds what it pointed to and nothing stale is
    // left for a later scene.
    game::ModeServices::ins = nullptr;
}

void ReplayViewer::Step() {
    // The scene reads no devices during a replay, so the viewer samples them itself.
    engine::Input::Sample();
    if (engine::Input::GetKeyDown(engine::Key::Space)) paused_ = !paused_;
    // The index stays within kSpeeds: at either end the key does nothing.
    if (engine::Input::GetKeyDown(engine::Key::Up) && speedIndex_ + 1 < std::size(kSpeeds)) ++speedIndex_;
    if (engine::Input::GetKeyDown(engine::Key::Down) && speedIndex_ > 0) --speedIndex_;
    if (paused_) {
        // Drops the fraction of a step saved up so far, so resuming starts from a clean count.
        owed_ = 0;
        if (engine::Input::GetKeyDown(engine::Key::Right)) PlayOneStep();
    } else {
        // The remainder carries over between calls. At 0.25x owed_ reads 0.25, 0.5, 0.75, then 1,
        // so every fourth call plays a step; at 4x one call plays four. The speeds are powers of
        // two, so the float sums are exact.
        for (owed_ += speed(); owed_ >= 1; owed_ -= 1) PlayOneStep();
    }
    UpdateStatus();
}

void ReplayViewer::PlayOneStep() {
    // Past the last recorded step the picture holds.
    if (scene_->replay().playbackDone()) return;
    scene_->Frame();
    const game::GameController* root = scene_->fight().gameController;
    // Updated after each logic step rather than once a picture, so at 4x the effects of all four
    // steps are seen.
    moments_.Update(scene_->fight().effects, {root->playerCache, FightRenderer::Opponent(scene_->fight())},
                    engine::Time::deltaTime());
}

void ReplayViewer::UpdateStatus() {
    const game::ReplayDriver& replay = scene_->replay();
    char text[200];
    const std::optional<long> diverged = replay.divergedAt();
    // A divergence is tested before the end of playback, so a finished replay that strayed never
    // claims that every step matched. The temporary string behind c_str() lives until the snprintf
    // call is over.
    std::snprintf(text, sizeof text, "REPLAY  step %ld / %zu   speed %gx%s   %s", replay.playedSteps(),
                  replay.replay().steps.size(), static_cast<double>(speed()), paused_ ? "   PAUSED" : "",
                  diverged                ? ("WENT ANOTHER WAY AT STEP " + std::to_string(*diverged)).c_str()
                  : replay.playbackDone() ? "every step matched"
                                          : "");
    status_->text = text;
    if (diverged && replay.playedSteps() == *diverged + 1)
        engine::Log::Warning("replay: " + file_ + " went another way at step " + std::to_string(*diverged));
}

const std::string& ReplayViewer::status() const {
    return status_->text;
}

void ReplayViewer::DrawBackdrop(engine::Renderer& renderer) {
    // The rival's name is asked for at each draw, so the plate follows the fight's mode and index.
    renderer_->DrawBackdrop(
        renderer, {&scene_->fight(), &scene_->live(), &moments_, nullptr, RivalName(scene_->fight())});
}

void ReplayViewer::Draw(engine::Renderer& renderer) {
    renderer_->Draw(renderer,
                    {&scene_->fight(), &scene_->live(), &moments_, nullptr, RivalName(scene_->fight())});
}

int RunReplayViewer(const DesktopOptions& options, const std::string& file) {
    std::string error;
    std::unique_ptr<ReplayViewer> viewer = ReplayViewer::Create(file, error);
    if (viewer == nullptr) {
        std::cerr << "clashborn: " << error << "\n";
        return 1;
    }
    // The factory gives the viewer away, so it can supply a game only once; a second call would
    // return null.
    return RunDesktop(options, [&viewer]() -> std::unique_ptr<DesktopGame> { return std::move(viewer); });
}

}  // namespace app
