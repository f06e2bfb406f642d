#pragma once

#include <memory>
#include <string>

#include "app/DesktopApp.h"
#include "app/DesktopGame.h"
#include "app/FightMoments.h"
#include "app/sim/SimulatedProgress.h"
#include "game/input/ScriptedInput.h"
#include "scene/game/GameScene.h"

namespace engine {
class Text;
}

namespace app {

class FightRenderer;

/// A kept fight played back in the window, on temporary progress: Space (or Esc) pauses and
/// resumes, Right steps one logic step while paused, Up and Down change the speed from 0.25x to
/// 4x. A line at the top says where the playback is and whether every step left the recorded
/// state hash; the fight's own pause panel and buttons are the recorded player's, not the viewer's.
class ReplayViewer : public DesktopGame {
  public:
    /// The viewer of the replay in `file`, or null with `error` naming the file and what is wrong.
    static std::unique_ptr<ReplayViewer> Create(const std::string& file, std::string& error);
    ~ReplayViewer() override;
    ReplayViewer(const ReplayViewer&) = delete;
    ReplayViewer& operator=(const ReplayViewer&) = delete;

    /// Reads the viewer's keys, then plays as many logic steps as the speed gives (none while paused).
    void Step() override;
    void Draw(engine::Renderer& renderer) override;
    void DrawBackdrop(engine::Renderer& renderer) override;
    void OnBack() override { paused_ = !paused_; }
    void OnFocus(bool) override {}

    /// Playback speeds, slowest first.
    static constexpr float kSpeeds[] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};

    bool paused() const { return paused_; }
    float speed() const { return kSpeeds[speedIndex_]; }
    const game::GameScene& scene() const { return *scene_; }
    /// The status line as it reads now.
    const std::string& status() const;

  private:
    ReplayViewer(std::string file, std::unique_ptr<SimulatedProgress> progress);
    void PlayOneStep();
    void UpdateStatus();

    std::string file_;
    std::unique_ptr<SimulatedProgress> progress_;  // the temporary data folder: made before the scene
    game::ScriptedInput idle_;                     // the scene's devices; a replay reads none
    std::unique_ptr<game::GameScene> scene_;
    FightMoments moments_;
    std::unique_ptr<FightRenderer> renderer_;
    engine::Text* status_ = nullptr;
    size_t speedIndex_ = 2;
    float owed_ = 0;  // logic steps the speed has earned and not yet played
    bool paused_ = false;
};

/// Opens the window and plays the replay in `file` in it; a file that cannot be played is
/// refused before any window opens, with the file and the fault named (exit code 1).
int RunReplayViewer(const DesktopOptions& options, const std::string& file);

}  // namespace app
