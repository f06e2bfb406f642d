#pragma once

// The fight screen's touch buttons, the other layout of the touch controls: direction buttons in
// a diamond bottom-left (up, back and forward as seen on screen, block below) and Punch and Kick
// bottom-right, each queueing its press on the `GetInput` handlers of their group, which the
// game scene posts on the bus for the command input at the next step's input (so replays keep them).
// The group is off until the player picks the buttons layout.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

struct FightScene;

/// Names of the group and its buttons, under `FightScene::onPlayUi`.
struct TouchButtonNames {
    static constexpr const char* kGroup = "TouchButtons";
    static constexpr const char* kBack = "BackButton";
    static constexpr const char* kUp = "UpButton";
    static constexpr const char* kForward = "ForwardButton";
    static constexpr const char* kBlock = "BlockButton";
    static constexpr const char* kPunch = "PunchButton";
    static constexpr const char* kKick = "KickButton";
};

/// Builds the group, inactive, under the fight screen's root.
engine::GameObject& AddTouchButtons(engine::Scene& live, FightScene& fight);

}  // namespace game
