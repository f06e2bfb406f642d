#include "scene/screens/ControlsScreen.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ControlsPanel.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/UIManager.h"
#include "scene/fight/FightWidgets.h"
#include "scene/screens/ScreenContext.h"
#include "scene/screens/ScreenWidgets.h"

namespace game {
namespace {

constexpr float kFirstRow = 0.22f;  // anchors, fractions of the canvas
constexpr float kRowStep = 0.09f;
constexpr float kFont = 44;

}  // namespace

void BuildControlsScreen(ScreenContext& context) {
    engine::Scene& s = *context.scene;
    engine::GameObject& root = Widget(s, *context.canvas, "ControlsUI", {0.5f, 0.5f}, {0, 0});
    root.GetComponent<engine::RectTransform>()->Stretch();
    root.SetActive(false);
    context.controlsUI = &root;
    Backdrop(s, root, "ControlsBackdrop", "CONTROLS");
    ControlsPanel& panel = root.AddComponent<ControlsPanel>();
    for (size_t i = 0; i < kBoundCommands; ++i) {
        const auto command = static_cast<BoundCommand>(i);
        const float y = kFirstRow + kRowStep * static_cast<float>(i);
        const std::string title(KeyBindings::Title(command));
        Label(s, root, (title + "Title").c_str(), {0.25f, y}, {360, 80}, title.c_str(), kFont);
        panel.keyLabels[i] =
            &Label(s, root, (title + "Key").c_str(), {0.42f, y}, {260, 80}, "", kFont, ScreenPalette::kGold);
        // Lower than a row, so neighbouring buttons and the focus ring around one stand apart.
        SizedButton(
            s, root, (title + "Change").c_str(), {0.6f, y}, {460, 80}, "CHANGE", ScreenPalette::kGo,
            [&panel, command] { panel.BeginRebind(command); }, 40);
        if (command != BoundCommand::Punch && command != BoundCommand::Kick) continue;
        engine::Text& pad = Label(s, root, (title + "Pad").c_str(), {0.78f, y}, {300, 80}, "", kFont);
        (command == BoundCommand::Punch ? panel.punchPadLabel : panel.kickPadLabel) = &pad;
        SquareButton(s, root, (title + "NextPad").c_str(), {0.9f, y}, 80, ">").AddListener([&panel, command] {
            panel.NextPadButton(command);
        });
    }
    panel.prompt = &Label(s, root, "ControlsPrompt", {0.5f, 0.82f}, {1600, 70}, "", 40);
    BackButton(s, root, [&root] { root.SetActive(false); });
    // Esc and gamepad B leave it as BACK does, but while a key is awaited Esc keeps the old key.
    if (context.navigator != nullptr)
        context.navigator->AddScreen(root, [&root, &panel] {
            if (!panel.waiting()) root.SetActive(false);
        });
    // The settings panel's CONTROLS button opens it (greyed out while nothing does).
    if (context.ui != nullptr) context.ui->onControls = [&root] { root.SetActive(true); };
}

}  // namespace game
