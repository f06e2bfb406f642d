#pragma once

#include "app/DesktopGame.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/OnScreenControls.h"
#include "engine/render/Camera2D.h"

namespace app {

/// What the desktop program shows until the fight scene is wired in: the arena backdrop panning
/// slowly, the title, a ball the player steers (keyboard, gamepad or the on-screen stick) that
/// whooshes on Punch and Kick, the fight music, and a pause overlay (Esc, or focus loss).
class PlaceholderGame : public DesktopGame {
  public:
    PlaceholderGame();
    ~PlaceholderGame() override;

    void Step() override;
    void Draw(engine::Renderer& renderer) override;
    void OnBack() override { paused_ = !paused_; }
    void OnFocus(bool focused) override;

    bool paused() const { return paused_; }
    engine::Vector2 ballPosition() const { return ball_; }

  private:
    engine::OnScreenControls controls_;
    engine::AudioSource music_;
    engine::AudioSource effects_;
    engine::Camera2D camera_;
    engine::Vector2 ball_;
    long steps_ = 0;
    bool paused_ = false;
};

}  // namespace app
