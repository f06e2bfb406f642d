#include "scene/fight/TouchButtons.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/input/GetInput.h"
#include "scene/fight/FightSceneBuilder.h"
#include "scene/fight/FightWidgets.h"

namespace game {
namespace {

// One button: where it sits (anchors of the canvas), its size and look, and what its press
// queues.
struct TouchButton {
    const char* name;
    engine::Vector2 anchor;
    float size;
    const char* caption;
    float fontSize;
    engine::UiColour colour;
    TouchPress press;
    bool direction;  // let go, it ends the held direction
};

constexpr engine::UiColour kDirection{0.93f, 0.93f, 0.9f, 0.45f};

// The direction buttons sit in a diamond, block at its foot as the stick held down blocks.
const TouchButton kButtons[] = {
    {TouchButtonNames::kBack, {0.075f, 0.76f}, 170, "◀", 70, kDirection, TouchPress::Back, true},
    {TouchButtonNames::kUp, {0.155f, 0.6f}, 170, "▲", 70, kDirection, TouchPress::Up, true},
    {TouchButtonNames::kBlock, {0.155f, 0.92f}, 170, "▼", 70, kDirection, TouchPress::Block, true},
    {TouchButtonNames::kForward, {0.235f, 0.76f}, 170, "▶", 70, kDirection, TouchPress::Forward, true},
    {TouchButtonNames::kPunch,
     {0.8125f, 0.796f},
     190,
     "Punch",
     44,
     {0.85f, 0.33f, 0.31f, 0.8f},
     TouchPress::Punch,
     false},
    {TouchButtonNames::kKick,
     {0.922f, 0.648f},
     190,
     "Kick",
     44,
     {0.25f, 0.5f, 0.85f, 0.8f},
     TouchPress::Kick,
     false},
};

}  // namespace

engine::GameObject& AddTouchButtons(engine::Scene& live, FightScene& fight) {
    engine::GameObject& group = Widget(live, *fight.onPlayUi, TouchButtonNames::kGroup, {0.5f, 0.5f}, {0, 0});
    group.GetComponent<engine::RectTransform>()->Stretch();
    GetInput& handlers = group.AddComponent<GetInput>();
    for (const TouchButton& b : kButtons) {
        engine::GameObject& o = Widget(live, group, b.name, b.anchor, {b.size, b.size});
        engine::Image& disc = Panel(o, engine::Image::kCircle, b.colour, true);
        Label(live, o, "Caption", {0.5f, 0.5f}, {b.size, b.size * 0.6f}, b.caption, b.fontSize);
        auto& button = o.AddComponent<engine::HoldButton>();
        // Held, the disc is drawn solid, so the finger sees what it holds.
        const engine::UiColour held{b.colour.r, b.colour.g, b.colour.b, 1};
        button.onPress.AddListener([&handlers, press = b.press, &disc, held] {
            disc.SetColour(held);
            handlers.Queue(press);
        });
        button.onRelease.AddListener([&handlers, &disc, rest = b.colour, direction = b.direction] {
            disc.SetColour(rest);
            if (direction) handlers.Queue(TouchPress::LetGo);
        });
    }
    group.SetActive(false);
    return group;
}

}  // namespace game
