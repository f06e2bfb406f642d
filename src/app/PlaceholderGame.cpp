/*
 * Steps and draws a small interactive scene on a fixed 1/60 s clock. Step samples the input first,
 * then moves the camera and the ball and fires the sounds; Draw paints the result. One pause flag,
 * toggled by OnBack and set by OnFocus, stops the movement and adds the overlay. The constructor
 * lends the on-screen controls to the shared Input, and the destructor takes them back.
 */
#include "app/PlaceholderGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/ArenaBackdrop.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace app {

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kBallRadius = 0.45f;
/// World units a second the ball moves at full stick.
constexpr float kBallSpeed = 3.0f;

}  // namespace

PlaceholderGame::PlaceholderGame() : ball_{0, ArenaBackdrop::kFloorTop + kBallRadius} {
    engine::Input::SetOnScreenControls(&controls_);
    music_.clip = "FightMusic";
    music_.loop = true;
    music_.SetVolume(0.5f);
}

PlaceholderGame::~PlaceholderGame() {
    // Input was given a pointer to a member, so it must be cleared before controls_ is destroyed.
    engine::Input::SetOnScreenControls(nullptr);
    music_.Stop();
    effects_.Stop();
}

void PlaceholderGame::OnFocus(bool focused) {
    // Regaining focus does not resume; that takes OnBack.
    if (!focused) paused_ = true;
}

void PlaceholderGame::Step() {
    engine::Input::Sample();
    // Stands ahead of the pause test, so the music starts on the first step even if focus was lost
    // before it.
    if (steps_++ == 0) music_.Play();
    if (paused_) return;
    const float t = static_cast<float>(steps_) * kStep;
    camera_.position.x = 3.0f * std::sin(t * 0.15f);
    // At full stick the ball moves 3 / 60 = 0.05 units a step.
    ball_.x = std::clamp(ball_.x + engine::Input::GetAxis("Horizontal") * kBallSpeed * kStep, -8.0f, 8.0f);
    const float lift = std::max(0.0f, engine::Input::GetAxis("Vertical"));
    // The height follows the stick directly instead of adding up, so letting go puts the ball back
    // on the floor at once; pushing down counts as 0.
    ball_.y = ArenaBackdrop::kFloorTop + kBallRadius + lift;
    if (engine::Input::GetButtonDown("Punch")) effects_.PlayOneShot("BladeAtk");
    if (engine::Input::GetButtonDown("Kick")) effects_.PlayOneShot("HammerAtk");
}

void PlaceholderGame::Draw(engine::Renderer& renderer) {
    ArenaBackdrop::Draw(renderer, camera_);
    renderer.UseWorld(camera_);
    const bool striking = engine::Input::GetButton("Punch") || engine::Input::GetButton("Kick");
    renderer.FillCircle(ball_, kBallRadius, striking ? engine::Hex(0xf0a030) : engine::Hex(0xd9534f),
                        engine::Stroke{0.06f});

    renderer.UseCanvas();
    // The translucent shadow goes first, 3 units right and down, so that the title covers it.
    renderer.DrawText("Clashborn", engine::Vector2{963, 163}, 150, engine::Hex(0x16141c, 140));
    renderer.DrawText("Clashborn", engine::Vector2{960, 160}, 150, engine::Hex(0xfff6e0));
    renderer.DrawText("Arena preview: arrows or WASD move, J punch, K kick, Esc pause, F11 full screen",
                      engine::Vector2{960, 285}, 34, engine::Hex(0x16141c));
    char axes[64];
    std::snprintf(axes, sizeof axes, "Horizontal %+.2f   Vertical %+.2f",
                  engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical"));
    renderer.DrawText(axes, engine::Vector2{960, 340}, 28, engine::Hex(0x16141c));
    controls_.Draw(renderer);
    if (paused_) {
        renderer.FillRect({0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, engine::Hex(0x000000, 140));
        renderer.DrawText("Paused", engine::Vector2{960, 540}, 110, engine::Hex(0xffffff));
        renderer.DrawText("Esc to resume", engine::Vector2{960, 640}, 40, engine::Hex(0xdddddd));
    }
}

}  // namespace app
