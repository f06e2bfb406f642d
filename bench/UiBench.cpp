/*
 * Times the drawing of one frame of a fight HUD. BuildHud puts the object tree together through
 * Widget once, before the timed loop, and each iteration then hands the whole scene to the UI
 * renderer with a target that records draw commands. Nothing in the scene changes between
 * iterations, so the figure is for a HUD at rest.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecordingDrawTarget.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// The anchor also serves as the pivot, so `position` is the offset between the same point of the
// parent and of the widget: anchor {1, 1} with position {-60, -60} keeps the two matching corners
// 60 units apart on both axes.
GameObject& Widget(engine::Scene& scene, GameObject& parent, const std::string& name, Vector2 anchor,
                   Vector2 position, Vector2 size) {
    GameObject& o = scene.CreateGameObject(name, &parent);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchor(anchor);
    rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return o;
}

// A fight HUD: two health bars with frames and portraits, a boss bar of two layers, the timer,
// combo and critical labels, pause and on-screen control buttons, and a hidden pause panel.
void BuildHud(engine::Scene& scene, GameObject& canvas) {
    // `side` is both the horizontal anchor and the switch for mirroring: 0 gives an offset of 40
    // and 1 gives -40, so each group stands 40 units inside its own edge.
    for (const float side : {0.0f, 1.0f}) {
        GameObject& group =
            Widget(scene, canvas, "HealthGroup", {side, 0}, {side == 0 ? 40.f : -40.f, 40}, {760, 90});
        group.AddComponent<engine::Image>().SetColour({0, 0, 0, 0.5f});
        Widget(scene, group, "Portrait", {side, 0.5f}, {}, {90, 90}).AddComponent<engine::Image>().sprite =
            "circle";
        // Three bars of one size share the same place, filled to 1.0, 0.8 and 0.6.
        for (int layer = 0; layer < 3; ++layer) {
            auto& bar =
                Widget(scene, group, "Bar", {0.5f, 0.5f}, {}, {640, 40}).AddComponent<engine::Image>();
            bar.SetFillAmount(1.0f - 0.2f * static_cast<float>(layer));
            bar.fillOrigin = side == 0 ? engine::Image::FillOrigin::End : engine::Image::FillOrigin::Start;
        }
        Widget(scene, group, "Name", {0.5f, 1}, {0, 30}, {400, 40}).AddComponent<engine::Text>().text =
            "Fighter";
        Widget(scene, group, "Combo", {0.5f, 1}, {0, 120}, {300, 80}).AddComponent<engine::Text>().text =
            "12";
        Widget(scene, group, "Crit", {0.5f, 1}, {0, 200}, {300, 60}).AddComponent<engine::Text>().text =
            "CRITICAL";
        Widget(scene, group, "HitIcon", {0.5f, 1}, {-180, 120}, {80, 80}).AddComponent<engine::Image>();
    }
    GameObject& boss = Widget(scene, canvas, "BossBar", {0.5f, 0}, {0, 150}, {1200, 36});
    boss.AddComponent<engine::RectMask>();
    for (int layer = 0; layer < 2; ++layer)
        Widget(scene, boss, "Layer", {0, 0}, {}, {1200, 36})
            .AddComponent<engine::Image>()
            .SetFillAmount(0.6f);
    GameObject& timer = Widget(scene, canvas, "Timer", {0.5f, 0}, {0, 30}, {160, 110});
    timer.AddComponent<engine::Image>().sprite = "roundedRectangle";
    Widget(scene, timer, "Count", {0.5f, 0.5f}, {}, {160, 110}).AddComponent<engine::Text>().text = "99";
    const char* controls[] = {"Pause", "Punch", "Kick", "Joystick", "JoystickKnob"};
    // Offsets run -60, -260, -460, -660, -860; a step of 200 leaves 40 units between buttons 160
    // wide.
    for (int i = 0; i < 5; ++i) {
        GameObject& b = Widget(scene, canvas, controls[i], {1, 1},
                               {-60.f - 200.f * static_cast<float>(i), -60}, {160, 160});
        b.AddComponent<engine::Image>().sprite = "circle";
        b.AddComponent<engine::Button>();
        Widget(scene, b, "Label", {0.5f, 0.5f}, {}, {160, 60}).AddComponent<engine::Text>().text =
            controls[i];
    }
    GameObject& pause = Widget(scene, canvas, "PausePanel", {0.5f, 0.5f}, {}, {800, 600});
    pause.AddComponent<engine::Image>();
    for (int i = 0; i < 3; ++i)
        Widget(scene, pause, "Option", {0.5f, 0}, {0, 150.f * static_cast<float>(i + 1)}, {500, 100})
            .AddComponent<engine::Button>();
    // Switched off only once its three options are built, so the scene also carries inactive
    // objects while frames are timed.
    pause.SetActive(false);
}

void BM_UiLayoutAndDraw(benchmark::State& state) {
    // Log lines echoed during the loop would add output time to the measurement.
    engine::Log::SetEcho(false);
    engine::Time::Reset();
    engine::Scene scene;
    GameObject& canvas = scene.CreateGameObject("FightHud");
    canvas.AddComponent<engine::Canvas>();
    BuildHud(scene, canvas);
    engine::RecordingDrawTarget target;
    size_t commands = 0;
    for (auto _ : state) {
        // Emptied each frame, so the count taken below is of one frame and not of all frames so
        // far.
        target.commands.clear();
        engine::UiRenderer::DrawScene(scene, target);
        commands = target.commands.size();
        benchmark::DoNotOptimize(target.commands.data());
    }
    state.SetLabel(std::to_string(scene.ObjectCount()) + " objects, " + std::to_string(commands) +
                   " draw commands a frame");
}
BENCHMARK(BM_UiLayoutAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
